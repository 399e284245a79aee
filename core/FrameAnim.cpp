/*
 * Steps through a list of sprites from Update, using the component's enabled flag as the running
 * state. Play and Pause only switch that flag, so a paused sequence resumes at its current index,
 * while Stop also rewinds. Update turns the curve and the frame rate into a waiting time, advances
 * the index when it has passed and hands the new sprite to Show.
 */
#include "core/FrameAnim.h"

#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MathFieldCodecs.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiFieldCodecs.h"

#include <cmath>

namespace zereziv {

void FrameAnim::Declare(engine::ComponentType<FrameAnim>& type) {
    type.Field("frames", &FrameAnim::frames)
        .Field("framerate", &FrameAnim::framerate)
        .Field("ignoreTimeScale", &FrameAnim::ignoreTimeScale)
        .Field("loop", &FrameAnim::loop)
        .Field("rotate", &FrameAnim::rotate)
        .Field("rotateSpeed", &FrameAnim::rotateSpeed)
        .Field("curve", &FrameAnim::curve)
        .Method("Play", &FrameAnim::Play)
        .Method("Pause", &FrameAnim::Pause)
        .Method("Stop", &FrameAnim::Stop)
        .Method("Reset", &FrameAnim::Reset);
}

void FrameAnim::Play() {
    SetEnabled(true);
}

void FrameAnim::Pause() {
    SetEnabled(false);
}

void FrameAnim::Stop() {
    SetEnabled(false);
    Reset();
}

void FrameAnim::Reset() {
    // A negative rate would run backwards, so it starts from the last frame.
    currentFrameIndex = framerate < 0.0f ? static_cast<int>(frames.size()) - 1 : 0;
}

void FrameAnim::Start() {
    image = GetComponent<engine::Image>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void FrameAnim::Update() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    const int count = static_cast<int>(frames.size());
    // The curve is sampled at index divided by count: with 4 frames, index 2 reads it at 0.5. A
    // factor of 1 at 20 frames per second gives a wait of 0.05 s.
    const float rate =
        curve.Evaluate(static_cast<float>(currentFrameIndex) / static_cast<float>(count)) * framerate;
    // A rate of zero holds the frame and also keeps the division below from being reached.
    if (rate != 0.0f && Now() - timer > std::abs(1.0f / rate)) {
        const int next = currentFrameIndex + 1;
        if (next > count - 1) {
            // With 4 frames, index 3 gives next = 4, which raises the event. A looping sequence
            // then wraps to 4 % 4 = 0; otherwise the index stays at 3 and the last sprite remains,
            // so a replay needs Reset or Stop first.
            FinishEvent.Raise();
            if (!loop) {
                SetEnabled(false);
                return;
            }
        }
        currentFrameIndex = next % count;
        Show(currentFrameIndex);
        timer = Now();
    }
    if (rotate) {
        // The turn is applied on every Update, not only when the sprite changes, and is not scaled
        // by elapsed time.
        auto& own = transform();
        own.SetLocalRotation(own.localRotation() * engine::Quaternion::Euler(0.0f, 0.0f, rotateSpeed));
    }
}

float FrameAnim::Now() const {
    const auto& clock = world().clock();
    return static_cast<float>(ignoreTimeScale ? clock.realtimeSinceStartup() : clock.time());
}

void FrameAnim::Show(int index) {
    const auto& sprite = frames[static_cast<std::size_t>(index)];
    // The image wins when the object has both; the sprite renderer is used only without one.
    if (auto* target = image.Get()) {
        target->sprite = sprite;
    } else if (auto* renderer = spriteRenderer.Get()) {
        renderer->sprite = sprite;
    }
}

} // namespace zereziv
