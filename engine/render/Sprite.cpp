/*
 * Describes a named region of a shared texture, and can make one that spans a whole image file.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit) {}

std::string Sprite::textureName() const {
    return texture_ ? texture_->name() : std::string();
}

const std::vector<std::string>& Sprite::Extensions() {
    // Sprites load through Texture, so they accept the same file types.
    return Texture::Extensions();
}

std::shared_ptr<Sprite> Sprite::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    auto texture = Texture::LoadFromFile(file, name);
    if (!texture) {
        return nullptr;
    }
    // Measured before the texture is moved into the sprite, which leaves this pointer null.
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return std::make_shared<Sprite>(name, std::move(texture), whole);
}

} // namespace engine
