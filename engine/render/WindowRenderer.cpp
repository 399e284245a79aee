/*
 * Draws frames into an off-screen texture and then scales that texture into the window.
 * PrepareTarget makes the texture the render target before drawing, and Present copies it out and
 * makes it the target again. The texture is kept from frame to frame and replaced only when the
 * frame size changes.
 */
#include "engine/render/WindowRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

WindowRenderer::WindowRenderer(SDL_Window* window) {
    SdlRendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        // The fallback also asks for target textures, because frames are never drawn straight to
        // the window.
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("cannot make a window renderer: ") + SDL_GetError());
    }
    Attach(std::move(renderer));
}

// The frame texture belongs to the renderer, so it goes first.
WindowRenderer::~WindowRenderer() {
    frame_.reset();
    Attach(nullptr);
}

void WindowRenderer::PrepareTarget(int width, int height) {
    int frameWidth = 0;
    int frameHeight = 0;
    if (frame_) {
        SDL_QueryTexture(frame_.get(), nullptr, nullptr, &frameWidth, &frameHeight);
    }
    if (!frame_ || frameWidth != width || frameHeight != height) {
        // The old texture may still be the render target, so SDL is pointed back at the window
        // before the reset destroys it.
        SDL_SetRenderTarget(sdl(), nullptr);
        frame_.reset(
            SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        if (!frame_) {
            throw std::runtime_error(std::string("cannot make a frame texture: ") + SDL_GetError());
        }
        SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(sdl(), frame_.get());
}

void WindowRenderer::Present() {
    int outputWidth = 0;
    int outputHeight = 0;
    // Must come before the size query: with a texture as target, SDL reports that texture's size
    // instead of the window's.
    SDL_SetRenderTarget(sdl(), nullptr);
    SDL_GetRendererOutputSize(sdl(), &outputWidth, &outputHeight);
    // The smaller ratio makes the whole frame fit. A 1080x1920 frame in a 1920x1080 window gives
    // min(1.78, 0.5625) = 0.5625, so it is shown 607.5 wide and 1080 high, starting at x = 656.25.
    const float scale = std::min(static_cast<float>(outputWidth) / static_cast<float>(width()),
                                 static_cast<float>(outputHeight) / static_cast<float>(height()));
    const float shownWidth = static_cast<float>(width()) * scale;
    const float shownHeight = static_cast<float>(height()) * scale;
    presented_ = Rect((static_cast<float>(outputWidth) - shownWidth) / 2.0f,
                      (static_cast<float>(outputHeight) - shownHeight) / 2.0f, shownWidth, shownHeight);
    const SDL_FRect target{presented_.x, presented_.y, presented_.width, presented_.height};
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    SDL_RenderCopyF(sdl(), frame_.get(), nullptr, &target);
    SDL_RenderPresent(sdl());
    // Keeps the frame readable until the next one begins.
    SDL_SetRenderTarget(sdl(), frame_.get());
}

} // namespace engine
