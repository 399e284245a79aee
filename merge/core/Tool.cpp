/*
 * Builds the shared scale, rotation and flight tweens from a few fixed timings. Tool itself holds
 * no state; what one Collect call must remember travels in its tweens' callbacks. The pulses and
 * flights are started and left to run, and Shake2D hands back its endless sequence unpaused.
 * ShowDelete and BtnBounce return paused sequences with auto-kill off, so the caller has to keep
 * the handle and play it.
 */
#include "merge/core/Tool.h"

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Tweens.h"
#include "engine/time/tween/LoopType.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace zereziv {
namespace {

// The target's pulse takes two legs of 0.15 s, 0.3 s in all.
constexpr float CollectPulseSize = 1.15f;
constexpr float CollectPulseTime = 0.15f;
// The share of a flight after which the icon starts to shrink.
constexpr float ShrinkFrom = 0.6f;

constexpr float ShakeInTime = 0.03f;
constexpr float ShakeSwingTime = 0.06f;
constexpr int ShakeSwings = 6;
constexpr float ShakeOutTime = 0.05f;

// The steps take 0.5 s, so with the rest one round lasts 1.8 s. The last scale is 1, so the button
// rests at its normal size.
constexpr struct {
    float scale;
    float seconds;
} BounceSteps[] = {{1.08f, 0.15f}, {1.0f, 0.15f}, {1.05f, 0.1f}, {1.0f, 0.1f}};
constexpr float BounceRest = 1.3f;

// The arrivals of one Collect call, shared by its flights.
struct Arrivals {
    std::size_t expected = 0;
    std::size_t arrived = 0;
    engine::Ref<engine::Transform> target;
    std::function<void()> action;
};

void Arrive(Arrivals& arrivals) {
    ++arrivals.arrived;
    // The target is a handle because it may be destroyed while icons are still flying; the pulse
    // is then skipped, but the counting goes on and action can still run.
    if (arrivals.arrived == 1 && arrivals.target) {
        Tool::instance().ScaleWarn(*arrivals.target, CollectPulseSize, CollectPulseTime);
    }
    if (arrivals.arrived == arrivals.expected && arrivals.action) {
        arrivals.action();
    }
}

// Scale 1 -> scaleSize, loops yoyo legs of it, then back to 1; an endless first leg never hands over to
// the way back, so it stands alone.
void Pulse(engine::Transform& transform, float scaleSize, float scaleTime, int loops) {
    // Without the rewind and the reset, a pulse started in the middle of another would take the
    // half-grown scale as its starting point.
    engine::DORewindAll(transform);
    transform.SetLocalScale(engine::Vector3::one());
    // With scaleSize 1.2 and loops 3 the scale runs 1, 1.2, 1, 1.2 and the closing leg brings it
    // to 1. An even count already ends at 1, so the closing leg then changes nothing.
    auto out = engine::DOScale(transform, scaleSize, scaleTime)
                   .SetEase(engine::Ease::OutQuad)
                   .SetLoops(loops, engine::LoopType::Yoyo);
    if (loops >= 0) {
        engine::DOSequence().Append(out).Append(engine::DOScale(transform, 1.0f, scaleTime));
    }
}

} // namespace

Tool& Tool::instance() {
    static Tool tool;
    return tool;
}

void Tool::ScaleWarn(engine::Transform& transform, float scaleSize, float scaleTime) {
    Pulse(transform, scaleSize, scaleTime, 1);
}

void Tool::ScaleLoopWarn(engine::Transform& transform, float scaleSize, float scaleTime, int loopCount) {
    Pulse(transform, scaleSize, scaleTime, loopCount);
}

void Tool::Collect(const std::vector<engine::Ref<engine::Image>>& images, engine::Transform& target,
                   float time, std::function<void()> action) {
    // Shared by the completion callbacks, so the counts outlive this call.
    auto arrivals = std::make_shared<Arrivals>();
    arrivals->target = engine::Ref<engine::Transform>(&target);
    arrivals->action = std::move(action);
    // Counted in full before any flight starts; otherwise a flight that ended at once could match
    // an unfinished total and run action early.
    for (const auto& image : images) {
        if (image) {
            ++arrivals->expected;
        }
    }
    const engine::Vector3 destination = target.position();
    for (const auto& image : images) {
        // Has to skip the same images as the count above, or arrived would never reach expected.
        if (!image) {
            continue;
        }
        engine::Transform& flying = image->transform();
        // Each icon draws its own duration, so they land apart: a time of 0.9 gives between 0.3
        // and 0.9 s.
        const float duration = engine::Random::Range(time / 3.0f, time);
        engine::DOMove(flying, destination, duration).SetEase(engine::Ease::InSine).OnComplete([arrivals] {
            Arrive(*arrivals);
        });
        // Delay and shrinking add up to the flight: for 0.6 s the icon shrinks from 0.36 s on, for
        // 0.24 s, and vanishes on arrival.
        engine::DOScale(flying, 0.0f, duration * (1.0f - ShrinkFrom))
            .SetDelay(duration * ShrinkFrom)
            .SetEase(engine::Ease::InCirc);
    }
}

engine::SequenceHandle Tool::Shake2D(engine::Transform& transform, float angle, float delay) {
    auto sequence = engine::DOSequence();
    // The six yoyo legs are an even number, so they end back at angle before the turn to 0. One
    // round takes 0.03 + 6 x 0.06 + 0.05 = 0.44 s plus delay, which is repeated in each round.
    sequence.AppendInterval(delay)
        .Append(engine::DOLocalRotateZ(transform, angle, ShakeInTime))
        .Append(engine::DOLocalRotateZ(transform, -angle, ShakeSwingTime)
                    .SetLoops(ShakeSwings, engine::LoopType::Yoyo))
        .Append(engine::DOLocalRotateZ(transform, 0.0f, ShakeOutTime))
        .SetLoops(-1, engine::LoopType::Restart);
    return sequence;
}

engine::SequenceHandle Tool::ShowDelete(engine::Transform& transform, float scaleSize, float scaleTime,
                                        engine::Ease ease) {
    transform.SetLocalScale(engine::Vector3::one());
    auto sequence = engine::DOSequence();
    sequence.Append(engine::DOScale(transform, scaleSize, scaleTime).SetEase(ease)).SetAutoKill(false);
    sequence.Pause();
    return sequence;
}

engine::SequenceHandle Tool::BtnBounce(engine::Transform& transform) {
    auto sequence = engine::DOSequence();
    for (const auto& step : BounceSteps) {
        sequence.Append(engine::DOScale(transform, step.scale, step.seconds));
    }
    sequence.AppendInterval(BounceRest).SetLoops(-1, engine::LoopType::Restart).SetAutoKill(false);
    sequence.Pause();
    return sequence;
}

} // namespace zereziv
