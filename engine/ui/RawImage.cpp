/*
 * Sizes the rectangle to the part of the texture that uvRect covers.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAssets.h"

namespace engine {

void RawImage::SetNativeSize() {
    const auto info = UiAssets::Describe(texture.get());
    RectTransform* rect = rectTransform();
    if (!info || rect == nullptr) {
        return;
    }
    // Anchors that coincide make the size delta the actual size: 256 texels at a uvRect width of
    // 0.5 give 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2{static_cast<float>(info->width) * uvRect.width,
                               static_cast<float>(info->height) * uvRect.height});
}

} // namespace engine
