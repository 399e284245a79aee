#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/tween/RotationMode.h"
#include "engine/time/tween/SequenceHandle.h"
#include "engine/time/tween/TweenHandle.h"
#include "engine/time/tween/TweenManager.h"
#include "engine/time/tween/TweenProperty.h"

#include <functional>

namespace engine {

// The tween property of a component's value: keyed by the component for the by-target operations, and
// dead once the component is destroyed.
TweenProperty PropertyOf(Component& target, std::function<TweenValue()> get,
                         std::function<void(const TweenValue&)> set);

// Shortcuts on the current tween manager, named as the game's tween calls are.
TweenHandle DOMove(Transform& target, const Vector3& end, float duration);
TweenHandle DOMoveX(Transform& target, float end, float duration);
TweenHandle DOMoveY(Transform& target, float end, float duration);
TweenHandle DOLocalMove(Transform& target, const Vector3& end, float duration);
TweenHandle DOLocalMoveX(Transform& target, float end, float duration);
TweenHandle DOLocalMoveY(Transform& target, float end, float duration);
TweenHandle DOScale(Transform& target, const Vector3& end, float duration);
TweenHandle DOScale(Transform& target, float end, float duration);
TweenHandle DOScaleX(Transform& target, float end, float duration);
TweenHandle DOScaleY(Transform& target, float end, float duration);
// The local Euler z angle; the start reads back in [0, 360).
TweenHandle DOLocalRotateZ(Transform& target, float end, float duration, RotationMode mode = RotationMode::To);
// A float kept by its owner, with the owner's lifetime.
TweenHandle DOFloat(Component& owner, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
SequenceHandle DOSequence();

// By target: the component whose value the tweens change.
int DORewindAll(const Component& target);
int DOKillAll(const Component& target);
int DOCompleteAll(const Component& target);

} // namespace engine
