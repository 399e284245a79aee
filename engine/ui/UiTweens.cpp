/*
 * Starts tweens of UI values on the current tween manager. Each shortcut picks a property from
 * UiTweenProperties, packs the end value into matching channels and passes both to To. The start
 * value is not passed, because the property's getter can supply it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Exceptions.h"
#include "engine/time/tween/TweenManager.h"
#include "engine/ui/UiTweenProperties.h"

namespace engine {
namespace {

// Throws MissingReferenceException when no manager is current, so callers always get a handle from
// a real manager or an exception. The property is moved into the manager.
TweenHandle To(TweenProperty property, TweenValue end, float duration) {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        throw MissingReferenceException("No tween manager is running");
    }
    return manager->To(std::move(property), end, duration);
}

} // namespace

TweenHandle DOAnchorPos(RectTransform& target, const Vector2& end, float duration) {
    return To(UiTweenProperties::AnchoredPosition(target), TweenValue(end.x, end.y), duration);
}
// Only x is driven: from (10, 20) with an end of 50 the target finishes at (50, 20) if nothing
// else moves it.
TweenHandle DOAnchorPosX(RectTransform& target, float end, float duration) {
    return To(UiTweenProperties::AnchoredPositionAxis(target, 0), TweenValue(end), duration);
}
TweenHandle DOAnchorPosY(RectTransform& target, float end, float duration) {
    return To(UiTweenProperties::AnchoredPositionAxis(target, 1), TweenValue(end), duration);
}
TweenHandle DOSizeDelta(RectTransform& target, const Vector2& end, float duration) {
    return To(UiTweenProperties::SizeDelta(target), TweenValue(end.x, end.y), duration);
}
TweenHandle DOFade(Graphic& target, float endAlpha, float duration) {
    return To(UiTweenProperties::Alpha(target), TweenValue(endAlpha), duration);
}
TweenHandle DOColor(Graphic& target, const Color& end, float duration) {
    return To(UiTweenProperties::Colour(target), TweenValue(end.r, end.g, end.b, end.a), duration);
}
// The overload is chosen by the target's type: this one sets the group's alpha and leaves the
// colours of its graphics alone.
TweenHandle DOFade(CanvasGroup& target, float endAlpha, float duration) {
    return To(UiTweenProperties::GroupAlpha(target), TweenValue(endAlpha), duration);
}
TweenHandle DOValue(Slider& target, float end, float duration) {
    return To(UiTweenProperties::SliderValue(target), TweenValue(end), duration);
}
TweenHandle DOHorizontalNormalizedPos(ScrollRect& target, float end, float duration) {
    return To(UiTweenProperties::NormalizedPosition(target, 0), TweenValue(end), duration);
}
TweenHandle DOVerticalNormalizedPos(ScrollRect& target, float end, float duration) {
    return To(UiTweenProperties::NormalizedPosition(target, 1), TweenValue(end), duration);
}

} // namespace engine
