/*
 * Wraps UI and transform values as tween properties, each a getter and a setter over a TweenValue
 * of up to four floats. The getter packs the component's present value and the setter writes a
 * step back through the component. Both lambdas hold their own Ref to the component, and the
 * component is also given to PropertyOf. A setter reads just the channels its getter fills, so an
 * end value needs the same number of channels.
 */
#include "engine/ui/UiTweenProperties.h"

#include "engine/scene/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

TweenValue Of(const Vector2& v) {
    return {v.x, v.y};
}
TweenValue Of(const Vector3& v) {
    return {v.x, v.y, v.z};
}
// Reads the first three channels, so it suits values made by the Vector3 overload of Of.
Vector3 ToVector3(const TweenValue& v) {
    return {v[0], v[1], v[2]};
}

} // namespace

TweenProperty UiTweenProperties::AnchoredPosition(RectTransform& target) {
    Ref<RectTransform> ref(&target);
    return PropertyOf(
        target, [ref] { return Of(ref->anchoredPosition()); },
        [ref](const TweenValue& v) {
            ref->SetAnchoredPosition(Vector2{v[0], v[1]});
        });
}

// Axis 0 drives x and any other number drives y. The value has a single channel, v[0].
TweenProperty UiTweenProperties::AnchoredPositionAxis(RectTransform& target, int axis) {
    Ref<RectTransform> ref(&target);
    return PropertyOf(
        target,
        [ref, axis] { return TweenValue(axis == 0 ? ref->anchoredPosition().x : ref->anchoredPosition().y); },
        [ref, axis](const TweenValue& v) {
            // The position is read afresh at each step so that an x tween and a y tween can run
            // together. From (10, 20), an x step to 50 gives (50, 20), and a y step to 80 then
            // gives (50, 80).
            Vector2 at = ref->anchoredPosition();
            (axis == 0 ? at.x : at.y) = v[0];
            ref->SetAnchoredPosition(at);
        });
}

TweenProperty UiTweenProperties::SizeDelta(RectTransform& target) {
    Ref<RectTransform> ref(&target);
    return PropertyOf(
        target, [ref] { return Of(ref->sizeDelta()); },
        [ref](const TweenValue& v) {
            ref->SetSizeDelta(Vector2{v[0], v[1]});
        });
}

// Writes the alpha field alone. Colour below also writes alpha, so when both run on one graphic
// the setter called last decides it.
TweenProperty UiTweenProperties::Alpha(Graphic& target) {
    Ref<Graphic> ref(&target);
    return PropertyOf(
        target, [ref] { return TweenValue(ref->color.a); },
        [ref](const TweenValue& v) { ref->color.a = v[0]; });
}

TweenProperty UiTweenProperties::Colour(Graphic& target) {
    Ref<Graphic> ref(&target);
    return PropertyOf(
        target,
        [ref] {
            const Color c = ref->color;
            return TweenValue(c.r, c.g, c.b, c.a);
        },
        [ref](const TweenValue& v) {
            ref->color = Color{v[0], v[1], v[2], v[3]};
        });
}

TweenProperty UiTweenProperties::GroupAlpha(CanvasGroup& target) {
    Ref<CanvasGroup> ref(&target);
    return PropertyOf(
        target, [ref] { return TweenValue(ref->alpha()); },
        [ref](const TweenValue& v) { ref->SetAlpha(v[0]); });
}

TweenProperty UiTweenProperties::SliderValue(Slider& target) {
    Ref<Slider> ref(&target);
    return PropertyOf(
        target, [ref] { return TweenValue(ref->value()); },
        [ref](const TweenValue& v) { ref->SetValue(v[0]); });
}

// Axis 0 is horizontal and any other number vertical. The two directions have separate setters, so
// moving one needs no read of the other.
TweenProperty UiTweenProperties::NormalizedPosition(ScrollRect& target, int axis) {
    Ref<ScrollRect> ref(&target);
    return PropertyOf(
        target,
        [ref, axis] {
            return TweenValue(axis == 0 ? ref->horizontalNormalizedPosition()
                                        : ref->verticalNormalizedPosition());
        },
        [ref, axis](const TweenValue& v) {
            if (axis == 0) {
                ref->SetHorizontalNormalizedPosition(v[0]);
            } else {
                ref->SetVerticalNormalizedPosition(v[0]);
            }
        });
}

TweenProperty UiTweenProperties::WorldPosition(Transform& target) {
    Ref<Transform> ref(&target);
    return PropertyOf(
        target, [ref] { return Of(ref->position()); },
        [ref](const TweenValue& v) { ref->SetPosition(ToVector3(v)); });
}

TweenProperty UiTweenProperties::LocalPosition(Transform& target) {
    Ref<Transform> ref(&target);
    return PropertyOf(
        target, [ref] { return Of(ref->localPosition()); },
        [ref](const TweenValue& v) { ref->SetLocalPosition(ToVector3(v)); });
}

TweenProperty UiTweenProperties::LocalScale(Transform& target) {
    Ref<Transform> ref(&target);
    return PropertyOf(
        target, [ref] { return Of(ref->localScale()); },
        [ref](const TweenValue& v) { ref->SetLocalScale(ToVector3(v)); });
}

// Turns about z alone: x and y are read back from the current Euler angles at each step and
// written unchanged.
TweenProperty UiTweenProperties::LocalRotationZ(Transform& target) {
    Ref<Transform> ref(&target);
    return PropertyOf(
        target, [ref] { return TweenValue(ref->localEulerAngles().z); },
        [ref](const TweenValue& v) {
            Vector3 euler = ref->localEulerAngles();
            euler.z = v[0];
            ref->SetLocalEulerAngles(euler);
        });
}

} // namespace engine
