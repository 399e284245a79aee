#pragma once

#include "core/AudioName.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace zereziv {

// The dress-up scene's sound: the music and the click on one source, the effects on another, all under
// the player's sound switch, the stored preference "Audio" (0 on, 1 off).
class AudioManager : public engine::MonoBehaviour {
public:
    static constexpr const char* AudioKey = "Audio";
    static constexpr const char* EffectFolder = "Audio";
    // Clicks stay silent this long after the scene starts.
    static constexpr float UnlockSeconds = 2.0f;

    // The live manager; empty outside the dress-up scene.
    static inline engine::Ref<AudioManager> _instance;

    static void Declare(engine::ComponentType<AudioManager>& type);

    std::shared_ptr<engine::AudioClip> ClickClip;
    engine::Ref<engine::AudioSource> MainAudio;
    engine::Ref<engine::AudioSource> audioSourceEffect;

    void Awake() override;
    void OnDestroy() override;

    static bool IsOpenAudio();
    static void IsOpenAudio(bool open);

    // Starts or stops the music, whatever the switch says: the caller passes the switch's state.
    void BGM(bool isPlay);
    void ClickPlay();
    // Replaces whatever effect plays.
    void PlayAudioEffect(AudioName audioEffectName);
    void Init();

private:
    void LoadEffects();

    bool _lock = false;
    std::map<AudioName, std::shared_ptr<engine::AudioClip>> _soundDictionary;
};

} // namespace zereziv
