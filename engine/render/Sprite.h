#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A region of a texture. The rectangle is in texture pixels with (x, y) its top-left corner, as the
// texture counts them; the pivot is normalised in the rectangle with (0, 0) its lower-left corner and
// (1, 1) its upper-right one, as placement in the y-up scene uses it.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::string name, std::shared_ptr<Texture> texture, const Rect& rect,
           const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The texture's name; empty without a texture.
    std::string textureName() const;
    const Rect& rect() const { return rect_; }
    const Vector2& pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // A whole image, pivot at the centre.
    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<Sprite> LoadFromFile(const std::filesystem::path& file, const std::string& name);

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

} // namespace engine
