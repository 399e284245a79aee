/*
 * Resizes a rectangle to what its content asks for. ContentSize takes the first enabled layout
 * group or, failing that, the first enabled layout element, and Fit applies the result to the axes
 * that are not Unconstrained.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> ContentSizeFitter::ContentSize() const {
    for (const LayoutGroup* group : gameObject().GetComponents<LayoutGroup>()) {
        if (group->enabled()) {
            return group->PreferredSize();
        }
    }
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    for (const LayoutElement* element : gameObject().GetComponents<LayoutElement>()) {
        if (element->enabled() && rect != nullptr) {
            const Rect r = rect->rect();
            // A negative preference means none, and that axis keeps its present size: preferred
            // 200 and -1 on a 100 x 50 rectangle give 200 x 50.
            return Vector2{element->preferredWidth >= 0.0f ? element->preferredWidth : r.width,
                           element->preferredHeight >= 0.0f ? element->preferredHeight : r.height};
        }
    }
    return std::nullopt;
}

void ContentSizeFitter::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    // Measured once before either axis is set, so resizing the width does not alter the height
    // applied below.
    const auto size = ContentSize();
    if (rect == nullptr || !size) {
        return;
    }
    if (horizontalFit != FitMode::Unconstrained) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size->x);
    }
    if (verticalFit != FitMode::Unconstrained) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size->y);
    }
}

} // namespace engine
