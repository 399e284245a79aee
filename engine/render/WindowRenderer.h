#pragma once

#include "engine/math/Rect.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

// Draws a window's frames through its SDL renderer (accelerated when available, else software).
// Each frame is drawn into a texture of the frame's size, so drawing and reading back work in frame
// pixels whatever the window's size; EndFrame shows it centred and letterboxed to its aspect ratio.
class WindowRenderer final : public SdlRenderer {
public:
    // The window stays the caller's and must outlive this renderer.
    explicit WindowRenderer(SDL_Window* window);
    ~WindowRenderer() override;

    // Where the last frame was shown, in the window's output pixels.
    const Rect& presentedRect() const { return presented_; }

protected:
    void PrepareTarget(int width, int height) override;
    void Present() override;

private:
    SdlTexturePtr frame_;
    Rect presented_;
};

} // namespace engine
