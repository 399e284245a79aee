/*
 * Routes sprite and texture requests to functions bound at run time, held in one set of bindings
 * shared by the whole program. Bind before loading or describing; a call made earlier gets null or
 * no description and can be repeated later.
 */
#include "engine/ui/UiAssets.h"

#include <utility>

namespace engine {
namespace {

struct Bindings {
    UiAssets::SpriteLoader spriteLoader;
    UiAssets::SpriteDescriber spriteDescriber;
    UiAssets::TextureLoader textureLoader;
    UiAssets::TextureDescriber textureDescriber;
};

// Created on first use, so binding from another static initialiser works whatever the
// initialisation order.
Bindings& Bound() {
    static Bindings bindings;
    return bindings;
}

} // namespace

// Replaces both functions; an empty one turns its half off.
void UiAssets::BindSprites(SpriteLoader loader, SpriteDescriber describer) {
    Bound().spriteLoader = std::move(loader);
    Bound().spriteDescriber = std::move(describer);
}

void UiAssets::BindTextures(TextureLoader loader, TextureDescriber describer) {
    Bound().textureLoader = std::move(loader);
    Bound().textureDescriber = std::move(describer);
}

std::shared_ptr<Sprite> UiAssets::LoadSprite(Resources& resources, const std::string& path) {
    // Calling an empty std::function would throw, hence the test.
    return Bound().spriteLoader ? Bound().spriteLoader(resources, path) : nullptr;
}

std::optional<SpriteInfo> UiAssets::Describe(const Sprite* sprite) {
    if (sprite == nullptr || !Bound().spriteDescriber) {
        return std::nullopt;
    }
    return Bound().spriteDescriber(*sprite);
}

std::shared_ptr<Texture> UiAssets::LoadTexture(Resources& resources, const std::string& path) {
    return Bound().textureLoader ? Bound().textureLoader(resources, path) : nullptr;
}

std::optional<TextureInfo> UiAssets::Describe(const Texture* texture) {
    if (texture == nullptr || !Bound().textureDescriber) {
        return std::nullopt;
    }
    return Bound().textureDescriber(*texture);
}

} // namespace engine
