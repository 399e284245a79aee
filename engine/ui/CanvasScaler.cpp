/*
 * Derives a scale factor and passes it to the root canvas on the same object, either as configured
 * or from the canvas's pixel size against the reference resolution. Handle applies it and
 * OnDisable puts the factor back to 1; without a root canvas on the object both do nothing.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(const Vector2& screen, const Vector2& reference, ScreenMatchMode mode,
                             float match) {
    const float widthRatio = screen.x / reference.x;
    const float heightRatio = screen.y / reference.y;
    switch (mode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float m = Mathf::Clamp01(match);
    // Weighting the logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25. Both ratios must be positive
    // for the logarithms to be finite.
    const float logWeighted = (1.0f - m) * std::log2(widthRatio) + m * std::log2(heightRatio);
    return std::exp2(logWeighted);
}

Canvas* CanvasScaler::TargetCanvas() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
}

void CanvasScaler::Handle() {
    Canvas* canvas = TargetCanvas();
    if (canvas == nullptr || !isActiveAndEnabled()) {
        return;
    }
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        canvas->SetScaleFactor(scaleFactor);
        return;
    }
    // pixelSize does not depend on the current scale factor, so repeated calls do not build on
    // each other, and an unchanged result ends early in SetScaleFactor.
    canvas->SetScaleFactor(
        ScaleFor(canvas->pixelSize(), referenceResolution, screenMatchMode, matchWidthOrHeight));
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = TargetCanvas()) {
        canvas->SetScaleFactor(1.0f);
    }
}

} // namespace engine
