/*
 * Draws the tutorial dimming from a cached texture with one texel per frame pixel. Draw finds the
 * covered area, calls Rebuild when the parameters or the size differ from the cached ones, and
 * copies the texture to the frame. The built_ copy of the parameters is the mark of a usable
 * texture: it is cleared before a rebuild and set again after the pixels are written.
 */
#include "engine/render/MaskCompositor.h"

#include "engine/core/Debug.h"
#include "engine/math/Color32.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

SDL_Rect MaskCompositor::AreaOf(const TutorialMaskDraw& draw, int frameWidth, int frameHeight) {
    // Edges are rounded, then clamped to the frame: x from -3.4 to 10.6 gives 0 to 11, a width of
    // 11. An area wholly outside collapses to zero width or height, which Draw skips.
    const int left = std::clamp(static_cast<int>(std::lround(draw.area.xMin())), 0, frameWidth);
    const int top = std::clamp(static_cast<int>(std::lround(draw.area.yMin())), 0, frameHeight);
    const int right = std::clamp(static_cast<int>(std::lround(draw.area.xMax())), 0, frameWidth);
    const int bottom = std::clamp(static_cast<int>(std::lround(draw.area.yMax())), 0, frameHeight);
    return {left, top, right - left, bottom - top};
}

void MaskCompositor::Draw(const TutorialMaskDraw& draw, int frameWidth, int frameHeight) {
    const SDL_Rect area = AreaOf(draw, frameWidth, frameHeight);
    if (area.w <= 0 || area.h <= 0) {
        return;
    }
    if (!built_ || !(*built_ == draw) || width_ != area.w || height_ != area.h) {
        if (!Rebuild(draw, area)) {
            return;
        }
    }
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, &area);
}

bool MaskCompositor::Rebuild(const TutorialMaskDraw& draw, const SDL_Rect& area) {
    // Cleared first so that a failure below leaves nothing marked as built and the next Draw tries
    // again.
    built_.reset();
    if (!texture_ || width_ != area.w || height_ != area.h) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         area.w, area.h));
        if (!texture_) {
            Debug::LogError(std::string("cannot make the tutorial mask: ") + SDL_GetError());
            return false;
        }
        // Blending belongs to the texture, so each new one needs it set; it makes the hole's zero
        // alpha leave the frame as it is.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
        width_ = area.w;
        height_ = area.h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
        Debug::LogError(std::string("cannot fill the tutorial mask: ") + SDL_GetError());
        return false;
    }
    // ARGB8888, the frame's format.
    const Color32 tint(draw.color);
    const std::uint32_t dim = (std::uint32_t{tint.a} << 24) | (std::uint32_t{tint.r} << 16) |
                              (std::uint32_t{tint.g} << 8) | std::uint32_t{tint.b};
    const std::uint32_t hole = 0;
    auto* rows = static_cast<std::uint8_t*>(pixels);
    for (int y = 0; y < area.h; ++y) {
        // Each pixel is tested at its centre.
        const float frameY = static_cast<float>(area.y + y) + 0.5f;
        // Rows are stepped by pitch, since a locked row may be longer than its width times 4
        // bytes.
        auto* row = rows + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < area.w; ++x) {
            const float frameX = static_cast<float>(area.x + x) + 0.5f;
            // With origin (0, 100) and scale (1, -1), the frame's top-left pixel has its centre at
            // (0.5, 0.5) and tests canvas point (0.5, 99.5).
            const Vector2 canvasPoint(draw.canvasOrigin.x + frameX * draw.canvasPerPixel.x,
                                      draw.canvasOrigin.y + frameY * draw.canvasPerPixel.y);
            const std::uint32_t pixel = TutorialMaskVisible(draw.mask, canvasPoint) ? hole : dim;
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &pixel, 4);
        }
    }
    // The written pixels reach the texture with the unlock, so it must come before the copy in
    // Draw.
    SDL_UnlockTexture(texture_.get());
    built_ = draw;
    return true;
}

} // namespace engine
