#pragma once

#include "engine/render/SdlRenderer.h"

namespace engine {

// Draws into a surface in memory with SDL's software renderer: headless frames and renders into a
// texture. Needs no window and no video driver.
class SoftwareRenderer final : public SdlRenderer {
public:
    // The surface starts at width × height; a frame of another size replaces it.
    SoftwareRenderer(int width = 1, int height = 1);
    ~SoftwareRenderer() override;

protected:
    void PrepareTarget(int width, int height) override;
    void Present() override;

private:
    void Create(int width, int height);

    SdlSurfacePtr surface_;
};

} // namespace engine
