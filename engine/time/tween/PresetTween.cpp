/*
 * Plays a tween from stored settings, building it through the manager when PlayForward or Restart
 * finds no active one. Auto-kill is turned off, so a finished tween stays available for playing
 * backwards, rewinding or restarting.
 */
#include "engine/time/tween/PresetTween.h"

#include "engine/time/tween/TweenManager.h"

namespace engine {

PresetTween::PresetTween(TweenManager& manager, TweenProperty property, PresetTweenSettings settings)
    : manager_(&manager), property_(std::move(property)), settings_(std::move(settings)) {}

void PresetTween::Build() {
    // Keeping the active tween, even paused or finished, also keeps the start values it captured.
    if (handle_.IsActive()) {
        return;
    }
    handle_ = manager_->To(property_, settings_.end, settings_.duration);
    handle_.SetEase(settings_.ease)
        .SetDelay(settings_.delay)
        .SetLoops(settings_.loops, settings_.loopType)
        .SetRelative(settings_.relative)
        .SetEndResolver(settings_.resolver)
        .SetAutoKill(false);
}

void PresetTween::PlayForward() {
    Build();
    handle_.PlayForward();
}

void PresetTween::PlayBackwards() {
    handle_.PlayBackwards();
}

void PresetTween::Restart() {
    Build();
    handle_.Restart();
}

void PresetTween::Rewind() {
    handle_.Rewind();
}

void PresetTween::Kill() {
    handle_.Kill();
}

} // namespace engine
