#pragma once

#include <filesystem>

struct Mix_Chunk;

namespace engine {

// Decodes a sound file into a chunk in the open mixer's format, keeping no more memory than the samples
// take: SDL hands back its whole conversion buffer, which for a resampled file is several times the sound.
class SoundDecoder {
public:
    // nullptr, with SDL's reason in SDL_GetError, when the file does not decode; Mix_FreeChunk frees it.
    static Mix_Chunk* Decode(const std::filesystem::path& file);
};

} // namespace engine
