#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/tween/Ease.h"
#include "engine/time/tween/SequenceHandle.h"
#include "engine/ui/Image.h"

#include <functional>
#include <vector>

namespace zereziv {

// The small tweens the merge game's panels share. One instance for the whole process; it keeps nothing, so
// every operation acts on the current scene's tween manager.
class Tool {
public:
    static Tool& instance();

    // One pulse: scale 1 -> scaleSize (OutQuad) -> 1, each leg scaleTime; the transform's running tweens
    // are rewound first.
    void ScaleWarn(engine::Transform& transform, float scaleSize, float scaleTime);
    // As ScaleWarn, the first leg running loopCount yoyo loops; below zero it pulses for ever.
    void ScaleLoopWarn(engine::Transform& transform, float scaleSize, float scaleTime, int loopCount);
    // Flies every image to the target's present world position in a random time between time / 3 and
    // time, shrinking to nothing over the last 40 % of its flight. The target pulses at the first arrival;
    // action runs at the last. Handles, so an image destroyed before the call is left out. No image: no
    // flight and action never runs.
    void Collect(const std::vector<engine::Ref<engine::Image>>& images, engine::Transform& target, float time,
                 std::function<void()> action);
    // An endless wobble about z: after delay, to angle, six swings to -angle and back, to 0, again.
    engine::SequenceHandle Shake2D(engine::Transform& transform, float angle, float delay);
    // Sets the scale to 1; the paused, reusable sequence scales to scaleSize in scaleTime.
    engine::SequenceHandle ShowDelete(engine::Transform& transform, float scaleSize, float scaleTime,
                                      engine::Ease ease);
    // Paused; once played it bounces for ever: 1.08, 1, 1.05, 1, then a 1.3 s rest.
    engine::SequenceHandle BtnBounce(engine::Transform& transform);

private:
    Tool() = default;
};

} // namespace zereziv
