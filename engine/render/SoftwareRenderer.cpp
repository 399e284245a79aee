/*
 * Owns the memory surface that frames are drawn into and the SDL software renderer bound to it,
 * and replaces both when a frame asks for another size.
 */
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) {
    Create(std::max(width, 1), std::max(height, 1));
}

// The renderer draws into the surface, so it goes first.
SoftwareRenderer::~SoftwareRenderer() {
    Attach(nullptr);
}

void SoftwareRenderer::Create(int width, int height) {
    // The old renderer draws into the old surface, so it has to go before reset frees that
    // surface.
    Attach(nullptr);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
        throw std::runtime_error(std::string("cannot make a frame surface: ") + SDL_GetError());
    }
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    }
    Attach(std::move(renderer));
}

void SoftwareRenderer::PrepareTarget(int width, int height) {
    // At an unchanged size the surface keeps the last frame's pixels, which the frame cache relies
    // on.
    if (surface_->w != width || surface_->h != height) {
        Create(width, height);
    }
}

void SoftwareRenderer::Present() {
    SDL_RenderPresent(sdl());
}

} // namespace engine
