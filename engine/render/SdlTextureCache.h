#pragma once

#include "engine/math/Color32.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace engine {

class Texture;

// The renderer's uploaded copies of textures, keyed by texture id and refreshed when a texture's
// version moves on. Copies are in the frame's pixel format (ARGB8888), so that drawing one blends and
// never converts. Copies not drawn for a while are dropped, so destroyed textures do not pile up.
//
// On a software renderer, a picture drawn only by plain copies (unscaled, unturned, unmirrored) is
// uploaded trimmed to the smallest rectangle that holds all its pixels that are not fully transparent:
// copying a fully transparent pixel blends nothing, so the frame is the same. Any other draw of it needs
// the whole picture, which then replaces the trimmed upload for good. A picture drawn only through its
// scaled copies leaves its upload unused, and that goes after kKeepFrames.
//
// On a software renderer it also keeps scaled copies: a region drawn at the same size frame after frame
// is stretched once (with SDL's own linear filter, as a scaled draw would) and then copied unscaled.
// The scaled copies are bounded in pixels, the least recently drawn going first; a copy goes when its
// texture changes or when its region is drawn at another size and it was not drawn this frame. Tints apply
// when copying, so a tint change keeps the copy.
class SdlTextureCache {
public:
    static constexpr std::uint64_t kKeepFrames = 120;
    // About 16 MB of scaled copies.
    static constexpr std::int64_t kScaledPixelBudget = 4 * 1024 * 1024;

    // A region of a texture, stretched to width × height and mirrored as asked; of that, only the part
    // kept (in the stretched copy's pixels; empty: all of it), as a copy drawn partly outside the frame
    // needs no more.
    struct ScaledKey {
        std::uint64_t texture = 0;
        bool grey = false;
        SDL_Rect source{};
        int width = 0;
        int height = 0;
        bool flipX = false;
        bool flipY = false;
        SDL_Rect kept{};

        auto Tied() const {
            return std::tie(texture, grey, source.x, source.y, source.w, source.h, width, height, flipX, flipY, kept.x,
                            kept.y, kept.w, kept.h);
        }
        bool operator<(const ScaledKey& other) const { return Tied() < other.Tied(); }
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);

    // The grey a colour draws as in grey mode: its luminance with Rec. 601 weights.
    static std::uint8_t GreyLevel(const Color32& color);

    // The texture's pixels as of its last Apply, in grey for grey; nullptr for an empty texture or
    // when the upload fails (logged).
    SDL_Texture* Get(const Texture& texture, bool grey);
    // An upload of part of a texture: the texture's pixels of bounds.
    struct Part {
        SDL_Texture* texture = nullptr;
        SDL_Rect bounds{};
    };
    // For plain copies: the texture's pixels as Get has them, trimmed or whole; no texture for an empty
    // texture or when the upload fails (logged).
    Part GetForPlainCopy(const Texture& texture, bool grey);
    // The scaled copy of key's region of texture; nullptr where the renderer scales by itself (not a
    // software renderer) or when the copy cannot be made.
    SDL_Texture* Scaled(const Texture& texture, const ScaledKey& key);
    // One white pixel, drawn tinted for solid quads.
    SDL_Texture* White();
    // Drops copies unused for kKeepFrames frames.
    void NextFrame();

    std::int64_t scaledPixels() const { return scaledPixels_; }

private:
    struct Entry {
        SdlTexturePtr texture;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
        // The part of the texture it holds: all of it unless trimmed.
        SDL_Rect bounds{};
        bool drawnWhole = false;
    };

    // The entry of the texture's upload, made or refreshed: whole, or trimmed where trim allows it.
    Entry* Uploaded(const Texture& texture, bool grey, bool trim);
    bool Upload(const Texture& texture, bool grey, bool trim, Entry& entry);
    SdlTexturePtr Stretch(SDL_Texture* whole, const ScaledKey& key);
    void DropScaled(std::map<ScaledKey, Entry>::iterator entry);
    void KeepScaledWithinBudget();

    SDL_Renderer* renderer_;
    // Software textures can be locked to read their pixels back, which scaling needs.
    bool software_ = false;
    std::map<std::pair<std::uint64_t, bool>, Entry> entries_;
    std::map<ScaledKey, Entry> scaled_;
    std::int64_t scaledPixels_ = 0;
    SdlTexturePtr white_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
