#pragma once

#include "engine/ui/SpriteInfo.h"
#include "engine/ui/TextureInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Resources;
class Sprite;
class Texture;

// The user interface keeps sprites and textures as opaque resources of the drawing layer. The runtime binds
// how they are loaded by path and described; until then nothing loads and nothing is described.
class UiAssets {
public:
    using SpriteLoader = std::function<std::shared_ptr<Sprite>(Resources&, const std::string& path)>;
    using SpriteDescriber = std::function<SpriteInfo(const Sprite&)>;
    using TextureLoader = std::function<std::shared_ptr<Texture>(Resources&, const std::string& path)>;
    using TextureDescriber = std::function<TextureInfo(const Texture&)>;

    static void BindSprites(SpriteLoader loader, SpriteDescriber describer);
    static void BindTextures(TextureLoader loader, TextureDescriber describer);

    // nullptr when the path names no sprite or nothing is bound.
    static std::shared_ptr<Sprite> LoadSprite(Resources& resources, const std::string& path);
    static std::optional<SpriteInfo> Describe(const Sprite* sprite);
    static std::shared_ptr<Texture> LoadTexture(Resources& resources, const std::string& path);
    static std::optional<TextureInfo> Describe(const Texture* texture);
};

} // namespace engine
