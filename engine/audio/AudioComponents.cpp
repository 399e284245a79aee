/*
 * Makes the two audio components known to the global registry, which lets authored data set a
 * source's properties and call its methods by name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<AudioSource>("AudioSource", [](ComponentType<AudioSource>& type) {
        // Authored data refers to these strings, so renaming one breaks it. Values pass through
        // the setters and their rules: a volume of 1.5 is stored as 1.
        type.Property<std::shared_ptr<AudioClip>>("clip", &AudioSource::clip, &AudioSource::SetClip)
            .Property<float>("volume", &AudioSource::volume, &AudioSource::SetVolume)
            .Property<bool>("mute", &AudioSource::mute, &AudioSource::SetMute)
            .Property<bool>("loop", &AudioSource::loop, &AudioSource::SetLoop)
            .Property<bool>("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
            .Method("Play", &AudioSource::Play)
            .Method("Stop", &AudioSource::Stop);
    });
    registry.Register<AudioListener>("AudioListener");
}

} // namespace engine
