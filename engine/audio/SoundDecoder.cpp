#include "engine/audio/SoundDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace engine {

Mix_Chunk* SoundDecoder::Decode(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    // A chunk the mixer allocated is freed with SDL_free, so SDL_realloc may shrink it to the samples.
    if (chunk != nullptr && chunk->allocated != 0 && chunk->alen > 0) {
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) {
            chunk->abuf = fitted;
        }
    }
    return chunk;
}

} // namespace engine
