/*
 * Plays the merge scene's music and effects from clips loaded once by name in Awake. Music and
 * effects keep separate source lists, and the stored sound switch is read again at every play. A
 * change of the switch arrives through the two listeners and acts on the music list alone.
 */
#include "merge/core/AudioCtr.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "merge/core/CallBack.h"
#include "merge/core/EventType.h"
#include "merge/core/Qam_DataManager.h"

namespace zereziv {
namespace {

bool MusicOn() {
    return Qam_DataManager::Instance()->GameData().Music();
}

} // namespace

void AudioCtr::Awake() {
    _instance = this;
    for (const auto& clip : world().resources().LoadAll<engine::AudioClip>(SoundFolder)) {
        // The name is the key, and emplace keeps the first clip when two share one.
        _soundDictionary.emplace(clip->name(), clip);
    }
    // Collected before any effect source is added to the same object, so this list never holds
    // one.
    for (auto* source : gameObject().GetComponents<engine::AudioSource>()) {
        audioSources.emplace_back(source);
    }
    if (audioSources.empty()) {
        engine::Debug::LogError("AudioCtr: the sound object \"" + gameObject().name() +
                                "\" has no audio source for the music");
    } else {
        bgAudioSource = audioSources.front();
    }
    if (MusicOn()) {
        PlayBGaudio(MusicClip);
    }
    listeners_.Add(Qam_Cat::EventType::Init, Qam_Cat::CallBack<>(this, &AudioCtr::MusicHandler));
    listeners_.Add(Qam_Cat::EventType::Music, Qam_Cat::CallBack<>(this, &AudioCtr::MusicHandler));
}

void AudioCtr::OnDestroy() {
    listeners_.RemoveAll();
    // Cleared only if it still names this player, so a newer one that has taken the slot stays
    // registered.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

std::shared_ptr<engine::AudioClip> AudioCtr::Clip(const std::string& name) const {
    const auto found = _soundDictionary.find(name);
    if (found == _soundDictionary.end()) {
        engine::Debug::LogWarning("AudioCtr: no clip \"" + name + "\" in " + SoundFolder + "; not played");
        return nullptr;
    }
    return found->second;
}

void AudioCtr::PlayBGaudio(const std::string& audioName) {
    const auto clip = Clip(audioName);
    if (clip == nullptr || !bgAudioSource) {
        return;
    }
    bgAudioSource->SetClip(clip);
    bgAudioSource->SetMute(!MusicOn());
    // Switched off with the sound, it keeps the clip for when the sound comes back on.
    if (bgAudioSource->isActiveAndEnabled()) {
        bgAudioSource->Play();
    }
}

// Returns the first live source that is not playing; destroyed ones are skipped, and null tells
// PlayAudioEffect to add another.
engine::AudioSource* AudioCtr::IdleEffectSource() const {
    for (const auto& source : audioSourceEffect_List) {
        if (source && !source->isPlaying()) {
            return source.Get();
        }
    }
    return nullptr;
}

engine::AudioSource* AudioCtr::PlayAudioEffect(const std::string& audioEffectName, float volume) {
    const auto clip = Clip(audioEffectName);
    if (clip == nullptr) {
        return nullptr;
    }
    auto* source = IdleEffectSource();
    if (source == nullptr) {
        source = &gameObject().AddComponent<engine::AudioSource>();
        audioSourceEffect_List.emplace_back(source);
    }
    source->SetClip(clip);
    // Set on each play because a reused source keeps the mute state of its last effect. With sound
    // off the effect still runs, silently, and the caller still gets its source.
    source->SetMute(!MusicOn());
    source->SetVolume(volume);
    source->Play();
    return source;
}

// The sources are enabled before the music starts, since PlayBGaudio calls Play only on an active
// and enabled source.
void AudioCtr::MusicHandler() {
    const bool on = MusicOn();
    for (const auto& source : audioSources) {
        if (source) {
            source->SetEnabled(on);
        }
    }
    if (on) {
        PlayBGaudio(MusicClip);
    }
}

} // namespace zereziv
