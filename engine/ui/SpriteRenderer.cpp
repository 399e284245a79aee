/*
 * Turns a sprite's pixel size and pivot into a quad in world space, using the description bound in
 * UiAssets, and keeps the sorting order within 16 bits.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/UiAssets.h"

namespace engine {

void SpriteRenderer::SetSortingOrder(const int& order) {
    sortingOrder_ = ClampSortingOrder(order);
}

std::optional<SpriteInfo> SpriteRenderer::spriteInfo() const {
    return UiAssets::Describe(sprite.get());
}

std::optional<std::array<Vector3, 4>> SpriteRenderer::GetWorldCorners() const {
    const auto info = spriteInfo();
    // No sprite, no bound describer or a scale that cannot divide all give none.
    if (!info || info->pixelsPerUnit <= 0.0f) {
        return std::nullopt;
    }
    const float width = info->pixelWidth / info->pixelsPerUnit;
    const float height = info->pixelHeight / info->pixelsPerUnit;
    // The pivot sits at the local origin: 200 by 100 pixels at 100 per unit with pivot (0.5, 0.5)
    // span (-1, -0.5) to (1, 0.5).
    const float left = -info->pivot.x * width;
    const float bottom = -info->pivot.y * height;
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    return std::array<Vector3, 4>{toWorld.MultiplyPoint3x4({left, bottom, 0.0f}),
                                  toWorld.MultiplyPoint3x4({left, bottom + height, 0.0f}),
                                  toWorld.MultiplyPoint3x4({left + width, bottom + height, 0.0f}),
                                  toWorld.MultiplyPoint3x4({left + width, bottom, 0.0f})};
}

} // namespace engine
