/*
 * Makes clips from sound files by finding out how long they last; no samples are kept.
 * LoadFromFile asks the stream for its duration, decodes the whole file only when the stream
 * cannot tell, and returns nullptr after one logged error when the file cannot be read.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/MixerDevice.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL_mixer.h>

namespace engine {

const std::vector<std::string>& AudioClip::Extensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav", ".mp3"};
    return extensions;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file,
                                                   const std::string& name) {
    // Must outlive the mixer calls below, as its destructor closes the device when no one else
    // holds it.
    const MixerDevice device(MixerDevice::Driver::Dummy);
    if (!device.isOpen()) {
        Debug::LogError("Cannot read audio clip " + file.string() + ": no audio mixer");
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    if (music == nullptr) {
        Debug::LogError("Cannot read audio clip " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    double length = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (length < 0.0) {
        // The stream does not state its length: decode it and count the samples.
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) {
            Debug::LogError("Cannot read audio clip " + file.string() + ": " + SDL_GetError());
            return nullptr;
        }
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        // alen counts bytes in the device's format: at 44100 Hz with 2 channels of 16 bits a frame
        // is 4 bytes, so 352800 bytes last 2 s. An unknown format gives length 0 instead of a
        // division by zero.
        length = bytesPerFrame > 0 && frequency > 0
                     ? static_cast<double>(chunk->alen) / (static_cast<double>(frequency) * bytesPerFrame)
                     : 0.0;
        Mix_FreeChunk(chunk);
    }
    return std::make_shared<AudioClip>(name, static_cast<float>(length), file);
}

} // namespace engine
