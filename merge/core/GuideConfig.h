#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "merge/core/GuideForm.h"

#include <map>

namespace engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace zereziv::Qam_Cat {

class Guide;

// The merge tutorial's steps: buy a ball, merge two, open the ball skins. It moves the mask's hole, the
// dialog and the finger from step to step, shows the skip button after 3 s without a step, and ends the
// tutorial for good.
class GuideConfig {
public:
    // Seconds without a step before the skip button shows.
    static constexpr float SkipDelay = 3.0f;
    // Seconds between the mask's first frame and the first step.
    static constexpr float FirstStepDelay = 0.1f;

    GuideConfig(engine::Transform& transform, engine::Canvas* canvas, Guide& mask);

    std::map<int, GuideForm> guideDic;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<Guide> guide;
    engine::Ref<engine::RectTransform> dialogBg;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> finger;
    engine::Ref<engine::GameObject> jump;
    // Screen size over the canvas scaler's reference size.
    float offsetx = 1.0f;
    float offsety = 1.0f;
    int index = 0;
    engine::Ref<engine::Image> target;
    float timer = 0.0f;
    float time = SkipDelay;

    // The mask's first frame: darkens the screen and takes the first step a moment later.
    void Start();
    // The next step; nothing while the finger is hidden (before the first step shows).
    void Step();
    // Ends the tutorial: stored as done, and the tutorial object goes.
    void GuideEnd();
    // Counts the time since the last step; run first in every frame of the mask.
    void Tick(float deltaTime);

private:
    engine::Routine FirstStep();
    void FingerTween(engine::Image& focus);
    void ReadSteps();
    void FindChildren(Guide& owner);
    void MeasureScreen(const engine::Canvas* canvas);

    bool ended_ = false;
};

} // namespace zereziv::Qam_Cat
