#pragma once

#include "engine/math/Color32.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class Texture;

// The renderer's uploaded copies of textures, keyed by texture id and refreshed when a texture's
// version moves on. Copies not drawn for a while are dropped, so destroyed textures do not pile up.
class SdlTextureCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The grey a colour draws as in grey mode: its luminance with Rec. 601 weights.
    static std::uint8_t GreyLevel(const Color32& color);

    // The texture's pixels as of its last Apply, in grey for grey; nullptr for an empty texture or
    // when the upload fails (logged).
    SDL_Texture* Get(const Texture& texture, bool grey);
    // One white pixel, drawn tinted for solid quads.
    SDL_Texture* White();
    // Drops copies unused for kKeepFrames frames.
    void NextFrame();

private:
    struct Entry {
        SdlTexturePtr texture;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    bool Upload(const Texture& texture, bool grey, Entry& entry);

    SDL_Renderer* renderer_;
    std::map<std::pair<std::uint64_t, bool>, Entry> entries_;
    SdlTexturePtr white_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
