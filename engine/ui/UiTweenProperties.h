#pragma once

#include "engine/time/tween/TweenProperty.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;

// The tween properties of user-interface values, each keyed by its component for the by-target operations.
// Axis properties drive one component of a vector (0 is x, 1 is y).
class UiTweenProperties {
public:
    static TweenProperty AnchoredPosition(RectTransform& target);
    static TweenProperty AnchoredPositionAxis(RectTransform& target, int axis);
    static TweenProperty SizeDelta(RectTransform& target);
    // The alpha of the graphic's colour; the other channels stay as they are at each step.
    static TweenProperty Alpha(Graphic& target);
    static TweenProperty Colour(Graphic& target);
    static TweenProperty GroupAlpha(CanvasGroup& target);
    static TweenProperty SliderValue(Slider& target);
    static TweenProperty NormalizedPosition(ScrollRect& target, int axis);

    // Transform values for preset tweens.
    static TweenProperty WorldPosition(Transform& target);
    static TweenProperty LocalPosition(Transform& target);
    static TweenProperty LocalScale(Transform& target);
    static TweenProperty LocalRotationZ(Transform& target);
};

} // namespace engine
