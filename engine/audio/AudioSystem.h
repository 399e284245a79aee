#pragma once

#include "engine/audio/AudioJournalEntry.h"
#include "engine/audio/MixerDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;

// Plays the sources' sounds on SDL2_mixer channels and keeps a journal of every call the sources make.
// Headless it runs on the dummy driver: the channels work, nothing is heard. Sound is heard only while an
// audio listener is enabled on an active object. Sources reach the system through Current().
class AudioSystem {
public:
    explicit AudioSystem(MixerDevice::Driver driver);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently made system still alive, or nullptr.
    static AudioSystem* Current();

    const std::vector<AudioJournalEntry>& journal() const { return journal_; }
    void Record(AudioJournalEntry entry) { journal_.push_back(std::move(entry)); }
    void ClearJournal() { journal_.clear(); }

    // Starts a clip on a free channel and returns its voice, or 0 when it cannot be played.
    // A looping voice repeats until halted. Voices are never reused.
    std::uint64_t Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop);
    // Ends a voice; one that has already ended is left alone.
    void Halt(std::uint64_t voice);
    void SetVolume(std::uint64_t voice, float volume);

    // The number of channels sounding now.
    int playingChannels() const;
    // Whether an audio listener is hearing; the mixer's master volume follows it.
    bool listening() const;
    void ListenersChanged();

private:
    struct Decoded {
        std::weak_ptr<AudioClip> clip;
        const AudioClip* key;
        Mix_Chunk* chunk;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    int FreeChannel();
    int ChannelOf(std::uint64_t voice) const;

    MixerDevice device_;
    std::vector<AudioJournalEntry> journal_;
    std::vector<Decoded> decoded_;
    // The voice on each allocated channel; 0 for none.
    std::vector<std::uint64_t> voices_;
    AudioSystem* previous_ = nullptr;
};

} // namespace engine
