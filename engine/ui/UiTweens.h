#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/time/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Slider;

// Tween shortcuts for user-interface values on the current tween manager, named as the game's tween calls
// are. Relative moves use the handle's SetRelative.
TweenHandle DOAnchorPos(RectTransform& target, const Vector2& end, float duration);
TweenHandle DOAnchorPosX(RectTransform& target, float end, float duration);
TweenHandle DOAnchorPosY(RectTransform& target, float end, float duration);
TweenHandle DOSizeDelta(RectTransform& target, const Vector2& end, float duration);
// From the graphic's current colour to the same colour with that alpha.
TweenHandle DOFade(Graphic& target, float endAlpha, float duration);
TweenHandle DOColor(Graphic& target, const Color& end, float duration);
TweenHandle DOFade(CanvasGroup& target, float endAlpha, float duration);
TweenHandle DOValue(Slider& target, float end, float duration);
TweenHandle DOHorizontalNormalizedPos(ScrollRect& target, float end, float duration);
TweenHandle DOVerticalNormalizedPos(ScrollRect& target, float end, float duration);

} // namespace engine
