#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sprites looked up by name, read from a ".spriteatlas" file: a JSON object
//   {"sprites": [{"name": "Coin", "file": "Sheet.png", "rect": [0, 0, 32, 32], "pivot": [0.5, 0]},
//                {"name": "Star", "file": "Star.png"}]}
// "file" is a PNG relative to the atlas file's folder; sprites of one file share its texture.
// "rect" (x, y, width, height in the texture's pixels, from its top-left) defaults to the whole
// image and must lie inside it; "pivot" defaults to the centre. Names are unique.
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites);

    const std::string& name() const { return name_; }
    std::size_t spriteCount() const { return sprites_.size(); }
    // In file order.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    // The sprite of exactly that name, or nullptr.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<SpriteAtlas> LoadFromFile(const std::filesystem::path& file,
                                                     const std::string& name);

private:
    std::string name_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

} // namespace engine
