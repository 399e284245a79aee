#pragma once

#include "engine/render/DrawCommands.h"
#include "engine/render/SdlHandles.h"

#include <optional>

namespace engine {

// Draws the tutorial mask as a texture of the dimming with the hole cut out; the texture is rebuilt
// only when the mask, its area, colour or canvas mapping changes.
class MaskCompositor {
public:
    explicit MaskCompositor(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Draw(const TutorialMaskDraw& draw, int frameWidth, int frameHeight);
    // The frame pixels the mask covers.
    static SDL_Rect AreaOf(const TutorialMaskDraw& draw, int frameWidth, int frameHeight);

private:
    bool Rebuild(const TutorialMaskDraw& draw, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    SdlTexturePtr texture_;
    int width_ = 0;
    int height_ = 0;
    std::optional<TutorialMaskDraw> built_;
};

} // namespace engine
