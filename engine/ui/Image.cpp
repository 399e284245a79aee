/*
 * Keeps the fill amount within range and sizes the rectangle from the sprite's description.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAssets.h"

namespace engine {

void Image::SetFillAmount(const float& amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

std::optional<SpriteInfo> Image::spriteInfo() const {
    return UiAssets::Describe(sprite.get());
}

void Image::SetNativeSize() {
    const auto info = spriteInfo();
    RectTransform* rect = rectTransform();
    if (!info || rect == nullptr) {
        return;
    }
    const Canvas* owner = canvas();
    const float referencePixelsPerUnit = owner != nullptr ? owner->referencePixelsPerUnit : 100.0f;
    // A missing or non-positive density falls back to 100, which also avoids dividing by zero. A
    // sprite 64 pixels wide at 200 per unit, with a reference of 100, becomes 32 wide.
    const float pixelsPerUnit = info->pixelsPerUnit > 0.0f ? info->pixelsPerUnit : 100.0f;
    const float scale = referencePixelsPerUnit / pixelsPerUnit;
    // Joining the anchors first lets the size delta stand for the whole size, not an addition to a
    // stretched one.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2{info->pixelWidth * scale, info->pixelHeight * scale});
}

} // namespace engine
