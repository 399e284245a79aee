#pragma once

#include "core/ChangeEvent.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace zereziv {

// Plays a sprite sequence at a set rate on the object's image (or sprite renderer), while enabled.
class FrameAnim : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentType<FrameAnim>& type);

    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // Frames per second.
    float framerate = 20.0f;
    // Real time instead of game time.
    bool ignoreTimeScale = true;
    bool loop = true;
    bool rotate = false;
    // Degrees per frame when spinning.
    float rotateSpeed = 0.0f;
    // The rate factor over the sequence's progress from 0 to 1.
    engine::AnimationCurve curve{engine::Keyframe(0.0f, 1.0f), engine::Keyframe(1.0f, 1.0f)};
    // Raised whenever the sequence runs past its last frame.
    ChangeEvent<FrameAnim> FinishEvent;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    int currentFrameIndex = 0;
    // When the shown frame last changed.
    float timer = 0.0f;

    void Play();
    void Pause();
    // Pauses and rewinds.
    void Stop();
    // Rewinds without changing whether it runs.
    void Reset();

    void Start() override;
    void Update() override;

private:
    float Now() const;
    void Show(int index);
};

} // namespace zereziv
