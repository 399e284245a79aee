/*
 * Reads a renderer's frame in bands of rows, packs each band from four bytes a pixel to three in
 * an RGB24 surface, and passes the full surface to PngEncoder. One band buffer serves the whole
 * frame, and a failed read ends the capture with an empty result.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/math/Color32.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr int kBandRows = 64;

} // namespace

std::vector<std::uint8_t> ScreenCapture::EncodeToPNG(const Renderer& source) {
    const int width = source.width();
    const int height = source.height();
    SdlSurfacePtr packed(width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)
                             : nullptr);
    if (!packed) {
        Debug::LogError(std::string("cannot capture the frame: ") + SDL_GetError());
        return {};
    }
    std::vector<Color32> band(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::min(kBandRows, height)));
    for (int top = 0; top < height; top += kBandRows) {
        // The last band may be shorter: a height of 150 gives bands of 64, 64 and 22 rows.
        const int rows = std::min(kBandRows, height - top);
        const std::span<Color32> read(band.data(), static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
        if (!source.ReadPixelsInto(0, top, width, rows, read)) {
            Debug::LogError(std::string("cannot read the frame: ") + SDL_GetError());
            return {};
        }
        // Rows are stepped by pitch, since SDL may pad each one beyond width * 3 bytes.
        auto* into = static_cast<std::uint8_t*>(packed->pixels) + static_cast<std::ptrdiff_t>(top) * packed->pitch;
        SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, read.data(), width * 4, SDL_PIXELFORMAT_RGB24, into,
                          packed->pitch);
    }
    return PngEncoder::Encode(*packed);
}

} // namespace engine
