/*
 * Maps voice numbers to mixer channels and caches decoded sounds by clip. Start gets the clip's
 * chunk, takes an idle channel and writes a new voice number into voices_ at that channel's index;
 * Halt and SetVolume look the number up and do nothing when it is gone. Numbers come from a
 * process-wide counter, so a late call about an old sound cannot reach the one that took over its
 * channel.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

AudioSystem* current = nullptr;
std::uint64_t lastVoice = 0;
constexpr int kFirstChannels = 16;

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64. The clamp also matters below 0, because SDL_mixer
    // takes a negative volume as a query and changes nothing.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioSystem::AudioSystem(MixerDevice::Driver driver) : device_(driver), previous_(current) {
    current = this;
    if (device_.isOpen()) {
        voices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
        // Listeners may have been enabled before this system existed, so the master volume is set
        // from their count now.
        ListenersChanged();
    }
}

AudioSystem::~AudioSystem() {
    // Playback ends before the chunks it reads are freed. The mixer is still open for both steps,
    // since device_ is destroyed only after this body.
    if (device_.isOpen()) {
        Mix_HaltChannel(-1);
    }
    for (const auto& decoded : decoded_) {
        Mix_FreeChunk(decoded.chunk);
    }
    // Restores the system this one replaced, so nested systems have to be destroyed in reverse
    // order of creation.
    current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return current;
}

std::uint64_t AudioSystem::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!device_.isOpen() || !clip) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = FreeChannel();
    // A channel keeps the volume of its last sound, so the new one is set before playback begins.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Debug::LogWarning("Cannot play audio clip " + clip->name() + ": " + SDL_GetError());
        return 0;
    }
    voices_[static_cast<std::size_t>(channel)] = ++lastVoice;
    return lastVoice;
}

void AudioSystem::Halt(std::uint64_t voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        voices_[static_cast<std::size_t>(channel)] = 0;
    }
}

void AudioSystem::SetVolume(std::uint64_t voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

int AudioSystem::playingChannels() const {
    return device_.isOpen() ? Mix_Playing(-1) : 0;
}

bool AudioSystem::listening() const {
    return AudioListener::enabledCount() > 0;
}

void AudioSystem::ListenersChanged() {
    if (device_.isOpen()) {
        Mix_MasterVolume(listening() ? MIX_MAX_VOLUME : 0);
    }
}

Mix_Chunk* AudioSystem::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    // Samples of a dropped clip stay in memory until this sweep, at the next Start, or until the
    // system is destroyed.
    std::erase_if(decoded_, [](const Decoded& decoded) {
        if (!decoded.clip.expired()) {
            return false;
        }
        Mix_FreeChunk(decoded.chunk);
        return true;
    });
    // With the dead entries gone, a live entry at this address is this clip.
    for (const auto& decoded : decoded_) {
        if (decoded.key == clip.get()) {
            return decoded.chunk;
        }
    }
    Mix_Chunk* chunk = SoundDecoder::Decode(clip->file());
    if (chunk == nullptr) {
        Debug::LogError("Cannot decode audio clip " + clip->file().string() + ": " + SDL_GetError());
        return nullptr;
    }
    decoded_.push_back(Decoded{clip, clip.get(), chunk});
    return chunk;
}

int AudioSystem::FreeChannel() {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel) {
        if (Mix_Playing(static_cast<int>(channel)) == 0) {
            return static_cast<int>(channel);
        }
    }
    // All channels are busy: with 16 sounding, the mixer grows to 32 and channel 16, the first new
    // one, is returned.
    const int first = static_cast<int>(voices_.size());
    voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), 0);
    return first;
}

int AudioSystem::ChannelOf(std::uint64_t voice) const {
    // Idle slots hold 0 too, so searching for voice 0 would find a channel that is not the
    // caller's.
    if (voice == 0) {
        return -1;
    }
    const auto it = std::find(voices_.begin(), voices_.end(), voice);
    return it == voices_.end() ? -1 : static_cast<int>(it - voices_.begin());
}

} // namespace engine
