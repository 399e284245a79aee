/*
 * Plays the scene's music, clicks and effects. Awake publishes the instance, fills the clip table
 * and starts the timer that ends in Init; until then clicks are dropped. The click and effect
 * calls read the stored switch every time, so a change applies from the next sound on without this
 * object being told.
 */
#include "core/AudioManager.h"

#include "engine/scene/ComponentRegistry.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/World.h"

namespace zereziv {

// The name registered for Init is the one Awake passes to Invoke, so the two strings must stay
// equal.
void AudioManager::Declare(engine::ComponentType<AudioManager>& type) {
    type.Field("ClickClip", &AudioManager::ClickClip)
        .Field("MainAudio", &AudioManager::MainAudio)
        .Field("audioSourceEffect", &AudioManager::audioSourceEffect)
        .Method("Init", &AudioManager::Init);
}

void AudioManager::Awake() {
    _instance = this;
    LoadEffects();
    Invoke("Init", UnlockSeconds);
}

void AudioManager::OnDestroy() {
    // Another manager may have taken over the reference since; clearing it then would silence the
    // live one.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void AudioManager::LoadEffects() {
    for (const auto& clip : world().resources().LoadAll<engine::AudioClip>(EffectFolder)) {
        const auto name = engine::TryParseEnum<AudioName>(clip->name());
        if (!name) {
            engine::Debug::LogWarning("AudioManager: the clip \"" + clip->name() +
                                      "\" names no sound effect; skipped");
            continue;
        }
        // Of two clips with the same name, the later one replaces the earlier.
        _soundDictionary[*name] = clip;
    }
}

bool AudioManager::IsOpenAudio() {
    // Nothing stored reads as 0, so sound starts switched on.
    return engine::PlayerPrefs::GetInt(AudioKey, 0) == 0;
}

void AudioManager::IsOpenAudio(bool open) {
    engine::PlayerPrefs::SetInt(AudioKey, open ? 0 : 1);
}

void AudioManager::BGM(bool isPlay) {
    if (!MainAudio) {
        return;
    }
    if (isPlay) {
        MainAudio->Play();
    } else {
        MainAudio->Stop();
    }
}

void AudioManager::ClickPlay() {
    if (IsOpenAudio() && _lock && MainAudio && ClickClip) {
        // The click shares its source with the music, and PlayOneShot lays it over the playing
        // clip instead of replacing it.
        MainAudio->PlayOneShot(ClickClip);
    }
}

void AudioManager::PlayAudioEffect(AudioName audioEffectName) {
    if (!IsOpenAudio() || !audioSourceEffect) {
        return;
    }
    const auto found = _soundDictionary.find(audioEffectName);
    // An effect without a loaded clip is skipped, and the one now playing goes on.
    if (found == _soundDictionary.end()) {
        return;
    }
    audioSourceEffect->SetClip(found->second);
    audioSourceEffect->Play();
}

void AudioManager::Init() {
    _lock = true;
}

} // namespace zereziv
