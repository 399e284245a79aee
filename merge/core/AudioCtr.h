#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace zereziv {

// The merge scene's sound player: music on the object's first source, effects on sources added as they
// are needed and reused once idle, all under the stored sound switch.
class AudioCtr final : public engine::MonoBehaviour {
public:
    static constexpr const char* SoundFolder = "Sound";
    static constexpr const char* MusicClip = "bg";

    // The live player; empty outside the merge scene.
    static inline engine::Ref<AudioCtr> _instance;

    void Awake() override;
    void OnDestroy() override;

    // The clip on the music source from its start, muted while sound is off; an unknown name changes nothing.
    void PlayBGaudio(const std::string& audioName);
    // The source now playing the effect, for a caller that loops or stops it; nullptr (one log line) for
    // an unknown name, so callers skip it.
    engine::AudioSource* PlayAudioEffect(const std::string& audioEffectName, float volume);
    // Follows the sound switch: the object's own sources on or off, and the music again from its start.
    void MusicHandler();

private:
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name) const;
    engine::AudioSource* IdleEffectSource() const;

    std::map<std::string, std::shared_ptr<engine::AudioClip>> _soundDictionary;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> bgAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceEffect_List;
    Listeners listeners_;
};

} // namespace zereziv
