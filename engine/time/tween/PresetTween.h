#pragma once

#include "engine/time/tween/Ease.h"
#include "engine/time/tween/LoopType.h"
#include "engine/time/tween/TweenHandle.h"
#include "engine/time/tween/TweenProperty.h"
#include "engine/time/tween/TweenValue.h"

namespace engine {

class TweenManager;

// A tween configured in data.
struct PresetTweenSettings {
    TweenValue end;
    float duration = 1.0f;
    Ease ease = DefaultEase;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    EndResolver resolver;
};

// A reusable tween made at its first play, so that its start values are the ones the target had
// then. PlayForward heads for the end value from where it is, PlayBackwards for the start.
class PresetTween {
public:
    PresetTween(TweenManager& manager, TweenProperty property, PresetTweenSettings settings);

    void PlayForward();
    // Nothing before the first play.
    void PlayBackwards();
    void Restart();
    void Rewind();
    void Kill();

    const TweenHandle& Handle() const { return handle_; }

private:
    // Makes the tween when there is none, or when its target's death ended the previous one.
    void Build();

    TweenManager* manager_;
    TweenProperty property_;
    PresetTweenSettings settings_;
    TweenHandle handle_;
};

} // namespace engine
