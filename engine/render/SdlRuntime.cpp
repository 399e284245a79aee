/*
 * Starts SDL's image, font and video libraries on first request and keeps each outcome in
 * function-local statics. Later calls return the stored result, so a failed start is not tried
 * again and logs its error once.
 */
#include "engine/render/SdlRuntime.h"

#include "engine/core/Debug.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <optional>
#include <string>

namespace engine {
namespace {

bool StartMedia() {
    // IMG_Init returns the formats that are ready, so the PNG bit is tested; TTF_Init below
    // returns 0 on success.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Debug::LogError(std::string("SDL2_image cannot start: ") + IMG_GetError());
        return false;
    }
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    return true;
}

bool StartVideo(bool headless) {
    if (headless) {
        // Set before the subsystem starts, because SDL picks its video driver during that start.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace

bool SdlRuntime::EnsureMedia() {
    static const bool started = StartMedia();
    return started;
}

bool SdlRuntime::EnsureVideo(bool headless) {
    static std::optional<bool> mode;
    static bool started = false;
    if (!mode) {
        mode = headless;
        started = StartVideo(headless);
    } else if (*mode != headless) {
        // A mismatch only warns; the result still tells whether video started in the first mode.
        Debug::LogWarning(headless ? "SDL video already runs with a display; headless request ignored"
                                   : "SDL video already runs headless; display request ignored");
    }
    return started;
}

} // namespace engine
