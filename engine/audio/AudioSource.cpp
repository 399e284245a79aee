/*
 * Turns play requests into voices on the current audio system while keeping its own account of
 * what is playing. A Voice stores its end on the real-time clock, and isPlaying reads those times
 * instead of asking the mixer, so it works the same with no audio system. Play replaces the one
 * main voice, while one-shots overlap; Silence drops both kinds. Volume and mute changes are
 * passed on to the voices still held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kDisabledWarning = "Can not play a disabled audio source";

} // namespace

void AudioSource::SetVolume(const float& volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(const bool& mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(kDisabledWarning);
        return;
    }
    // Recorded before the clip is checked, so playing without a clip still leaves an entry, with
    // an empty clip name, and still ends the old voice.
    Journal(clip_ ? clip_->name() : std::string(), "Play", volume_, loop_);
    if (main_) {
        if (auto* audio = AudioSystem::Current()) {
            audio->Halt(main_->id);
        }
        main_.reset();
    }
    if (!clip_) {
        return;
    }
    auto* audio = AudioSystem::Current();
    const std::uint64_t id = audio != nullptr ? audio->Start(clip_, Audible(1.0f), loop_) : 0;
    // A 2 s clip started at 10 s ends at 12 s; when it loops, isPlaying ignores that end. The
    // voice has its own clip and loop flag, so SetClip and SetLoop do not touch it, and its hold
    // on the clip keeps the audio system from freeing the decoded samples.
    main_ = Voice{clip_, Now() + clip_->length(), loop_, 1.0f, id};
}

void AudioSource::Stop() {
    if (!isActiveAndEnabled()) {
        return; // nothing plays on a disabled source
    }
    Journal(clip_ ? clip_->name() : std::string(), "Stop", volume_, loop_);
    Silence();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(kDisabledWarning);
        return;
    }
    Journal(clip->name(), "PlayOneShot", volume_ * volumeScale, false);
    const double now = Now();
    // Ended one-shots are dropped here, so the list does not grow with each sound played.
    std::erase_if(oneShots_, [now](const Voice& voice) { return voice.endsAt <= now; });
    auto* audio = AudioSystem::Current();
    const std::uint64_t id = audio != nullptr ? audio->Start(clip, Audible(volumeScale), false) : 0;
    // The scale is kept for ApplyVolume: at volume 0.5 a scale of 0.6 sounds at 0.3, and raising
    // the volume to 1 later makes it 0.6.
    oneShots_.push_back(Voice{clip, now + clip->length(), false, volumeScale, id});
}

bool AudioSource::isPlaying() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    const double now = Now();
    if (main_ && (main_->loops || now < main_->endsAt)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [now](const Voice& voice) { return now < voice.endsAt; });
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Not Stop, which would add a journal entry and returns early on a source that already counts
    // as disabled.
    Silence();
}

double AudioSource::Now() const {
    return world().clock().realtimeSinceStartup();
}

void AudioSource::Journal(const std::string& clipName, const char* action, float volume, bool loop) const {
    if (auto* audio = AudioSystem::Current()) {
        audio->Record(AudioJournalEntry{name(), clipName, action, volume, mute_, loop});
    }
}

void AudioSource::Silence() {
    if (auto* audio = AudioSystem::Current()) {
        if (main_) {
            audio->Halt(main_->id);
        }
        for (const auto& voice : oneShots_) {
            audio->Halt(voice.id);
        }
    }
    main_.reset();
    oneShots_.clear();
}

void AudioSource::ApplyVolume() {
    auto* audio = AudioSystem::Current();
    if (audio == nullptr) {
        return;
    }
    if (main_) {
        audio->SetVolume(main_->id, Audible(main_->scale));
    }
    for (const auto& voice : oneShots_) {
        audio->SetVolume(voice.id, Audible(voice.scale));
    }
}

} // namespace engine
