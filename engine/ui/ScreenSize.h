#pragma once

namespace engine {

// The size of the screen in pixels, as the host or a test sets it (1080 x 1920 until then). Cameras and
// overlay canvases read it; the runtime keeps it equal to its screen settings.
class ScreenSize {
public:
    static int width();
    static int height();
    // Values below 1 are raised to 1.
    static void Set(int width, int height);
};

} // namespace engine
