#pragma once

#include "engine/text/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteInfo.h"

#include <memory>
#include <optional>

namespace engine {

class Sprite;

// A sprite drawn in its rectangle, tinted by the colour. Without a sprite it is a plain coloured rectangle.
class Image : public Graphic {
public:
    std::optional<UiDrawItem::Kind> drawnAs() const override { return UiDrawItem::Kind::Image; }
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(const float& amount);

    // The sprite as the drawing layer describes it; none without a sprite.
    std::optional<SpriteInfo> spriteInfo() const;

    // The size delta becomes the sprite's size in pixels, scaled by the canvas's reference pixels per unit
    // over the sprite's (100 over 100 keeps the pixel size). Nothing without a sprite.
    void SetNativeSize() override;

private:
    float fillAmount_ = 1.0f;
};

ZZ_ENUM_NAMES(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"},
              {Image::Type::Tiled, "Tiled"}, {Image::Type::Filled, "Filled"})
ZZ_ENUM_NAMES(Image::FillMethod, {Image::FillMethod::Horizontal, "Horizontal"},
              {Image::FillMethod::Vertical, "Vertical"}, {Image::FillMethod::Radial90, "Radial90"},
              {Image::FillMethod::Radial180, "Radial180"}, {Image::FillMethod::Radial360, "Radial360"})

} // namespace engine
