#pragma once

namespace engine {

// SDL's process-wide libraries, started once and kept until the process ends: fonts and images are
// cached across scenes and tests, so nothing may shut the libraries down under them.
class SdlRuntime {
public:
    // SDL2_image (PNG) and SDL2_ttf. False, after one error line, when either cannot start.
    static bool EnsureMedia();
    // The video subsystem. Headless selects SDL's dummy driver, which needs no display. The first
    // call decides the driver; a later call asking for the other mode logs one warning.
    static bool EnsureVideo(bool headless);
};

} // namespace engine
