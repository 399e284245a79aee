#include "tools/placeholder_art/SpriteFieldRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zereziv::tools {

bool SpriteFieldRules::HoldsPictures(std::string_view componentType, std::string_view field) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> rules = {{
        {"Image", "sprite"},
        {"SpriteRenderer", "sprite"},
        {"RawImage", "texture"},
        {"FrameAnim", "frames"},
        // The hair palette's no-tint icon.
        {"MyColor", "sprite"},
        // A suit cell's backgrounds, unselected and selected.
        {"SuitItem", "BgSprite"},
        {"SuitItem", "SelectImage"},
        // The outfit cell's two backgrounds and the dress-up slide button's two arrows.
        {"BodySmallItem", "selectImage"},
        {"BodySmallItem", "noSelectImage"},
        {"ButtonSpriteChange", "suo"},
        {"ButtonSpriteChange", "shen"},
    }};
    return std::any_of(rules.begin(), rules.end(),
                       [&](const auto& rule) { return rule.first == componentType && rule.second == field; });
}

} // namespace zereziv::tools
