/*
 * Writes a surface through SDL2_image into a growing memory stream and hands back the bytes
 * collected there.
 */
#include "engine/render/PngEncoder.h"

#include "engine/core/Debug.h"
#include "engine/render/SdlMemoryWriter.h"
#include "engine/render/SdlRuntime.h"

#include <SDL_image.h>

#include <string>

namespace engine {

std::vector<std::uint8_t> PngEncoder::Encode(SDL_Surface& surface) {
    SdlRuntime::EnsureMedia();
    SdlMemoryWriter writer;
    // The 0 keeps SDL2_image from closing the stream, which its writer frees.
    if (IMG_SavePNG_RW(&surface, writer.stream(), 0) != 0) {
        Debug::LogError(std::string("cannot encode PNG image: ") + IMG_GetError());
        return {};
    }
    return writer.Take();
}

} // namespace engine
