/*
 * Keeps a process-wide count of enabled listeners and, after updating it, tells the current audio
 * system, which reads the count back to set its master volume.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

int enabledListeners = 0;

void Changed() {
    if (auto* audio = AudioSystem::Current()) {
        audio->ListenersChanged();
    }
}

} // namespace

int AudioListener::enabledCount() {
    return enabledListeners;
}

void AudioListener::OnEnable() {
    ++enabledListeners;
    Changed();
}

void AudioListener::OnDisable() {
    --enabledListeners;
    Changed();
}

} // namespace engine
