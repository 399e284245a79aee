/*
 * Builds tweens from getter and setter closures and hands them to the current TweenManager. The
 * functions that tween a value go through PropertyOf, which adds the target's instance ID and a
 * test of whether it still lives; the rewind, kill and complete calls select by that same ID. The
 * closures made here for transforms hold a Ref, since the transform may be destroyed while its
 * tween exists. Without a current manager these calls throw MissingReferenceException.
 */
#include "engine/scene/Tweens.h"

#include "engine/core/Exceptions.h"

namespace engine {
namespace {

TweenManager& Manager() {
    TweenManager* manager = TweenManager::Current();
    if (manager == nullptr) {
        throw MissingReferenceException("No tween manager is running");
    }
    return *manager;
}

Vector3 ToVector3(const TweenValue& v) { return {v[0], v[1], v[2]}; }
TweenValue FromVector3(const Vector3& v) { return {v.x, v.y, v.z}; }

// One component of a vector value of a transform.
template <class Get, class Set>
TweenHandle AxisTween(Transform& target, int axis, float end, float duration, Get get, Set set) {
    Ref<Transform> ref(&target);
    // The closures dereference ref without a test of their own, so the property's alive must be
    // asked before get or set is called.
    auto property = PropertyOf(
        target, [ref, get, axis] { return TweenValue(FromVector3(get(*ref))[axis]); },
        [ref, get, set, axis](const TweenValue& v) {
            // The whole vector is read again at each step and only one axis replaced, so an X and
            // a Y tween can run on the same transform without undoing each other.
            Vector3 value = get(*ref);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v[0];
            set(*ref, value);
        });
    return Manager().To(std::move(property), TweenValue(end), duration);
}

template <class Get, class Set>
TweenHandle VectorTween(Transform& target, const Vector3& end, float duration, Get get, Set set) {
    Ref<Transform> ref(&target);
    auto property = PropertyOf(
        target, [ref, get] { return FromVector3(get(*ref)); },
        [ref, set](const TweenValue& v) { set(*ref, ToVector3(v)); });
    return Manager().To(std::move(property), FromVector3(end), duration);
}

// These wrappers give the properties one common signature, so that AxisTween and VectorTween serve
// them all. The world setter converts through the parent's pose at the time of the call, while the
// local one writes the value as it is.
Vector3 WorldPosition(Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 LocalScale(Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }

} // namespace

TweenProperty PropertyOf(Component& target, std::function<TweenValue()> get,
                         std::function<void(const TweenValue&)> set) {
    // The alive test needs its own handle, because the property can outlast the reference passed
    // in.
    Ref<Component> ref(&target);
    TweenProperty property;
    property.get = std::move(get);
    property.set = std::move(set);
    property.target = target.GetInstanceID();
    property.alive = [ref] { return static_cast<bool>(ref); };
    return property;
}

TweenHandle DOMove(Transform& target, const Vector3& end, float duration) {
    return VectorTween(target, end, duration, WorldPosition, SetWorldPosition);
}
TweenHandle DOMoveX(Transform& target, float end, float duration) {
    return AxisTween(target, 0, end, duration, WorldPosition, SetWorldPosition);
}
TweenHandle DOMoveY(Transform& target, float end, float duration) {
    return AxisTween(target, 1, end, duration, WorldPosition, SetWorldPosition);
}
TweenHandle DOLocalMove(Transform& target, const Vector3& end, float duration) {
    return VectorTween(target, end, duration, LocalPosition, SetLocalPosition);
}
TweenHandle DOLocalMoveX(Transform& target, float end, float duration) {
    return AxisTween(target, 0, end, duration, LocalPosition, SetLocalPosition);
}
TweenHandle DOLocalMoveY(Transform& target, float end, float duration) {
    return AxisTween(target, 1, end, duration, LocalPosition, SetLocalPosition);
}
TweenHandle DOScale(Transform& target, const Vector3& end, float duration) {
    return VectorTween(target, end, duration, LocalScale, SetLocalScale);
}
TweenHandle DOScale(Transform& target, float end, float duration) {
    return DOScale(target, Vector3{end, end, end}, duration);
}
TweenHandle DOScaleX(Transform& target, float end, float duration) {
    return AxisTween(target, 0, end, duration, LocalScale, SetLocalScale);
}
TweenHandle DOScaleY(Transform& target, float end, float duration) {
    return AxisTween(target, 1, end, duration, LocalScale, SetLocalScale);
}

TweenHandle DOLocalRotateZ(Transform& target, float end, float duration, RotationMode mode) {
    Ref<Transform> ref(&target);
    auto property = PropertyOf(
        target, [ref] { return TweenValue(ref->localEulerAngles().z); },
        [ref](const TweenValue& v) {
            // The x and y angles are read back from the current rotation so that only z is
            // replaced.
            Vector3 euler = ref->localEulerAngles();
            euler.z = v[0];
            ref->SetLocalEulerAngles(euler);
        });
    auto handle = Manager().To(std::move(property), TweenValue(end), duration);
    // The end passed above is the plain angle; the resolver chosen by mode is attached before the
    // caller gets the handle.
    handle.SetEndResolver(RotationEnd(mode));
    return handle;
}

// The owner supplies only the ID and the lifetime test. Whatever else get and set refer to must
// live as long as the owner or the tween.
TweenHandle DOFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration) {
    auto property = PropertyOf(
        owner, [get = std::move(get)] { return TweenValue(get()); },
        [set = std::move(set)](const TweenValue& v) { set(v[0]); });
    return Manager().To(std::move(property), TweenValue(end), duration);
}

SequenceHandle DOSequence() { return Manager().CreateSequence(); }

// These three match the ID stored by PropertyOf, so a DOFloat tween is reached through the owner
// it was given.
int DORewindAll(const Component& target) { return Manager().RewindAll(target.GetInstanceID()); }
int DOKillAll(const Component& target) { return Manager().KillAll(target.GetInstanceID()); }
int DOCompleteAll(const Component& target) { return Manager().CompleteAll(target.GetInstanceID()); }

} // namespace engine
