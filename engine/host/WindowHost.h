#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class InputSystem;
class World;

// The player's window: a resizable SDL window showing the game's frame letterboxed to its aspect ratio.
// Mouse input acts as touch 0, Escape is the back key, focus and minimising become the application
// notices, closing the window asks the game to quit.
class WindowHost {
public:
    // frameWidth × frameHeight is the game's frame; the window opens at that size times scale.
    WindowHost(World& world, InputSystem& input, int frameWidth, int frameHeight, float scale,
               const std::string& title);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Hands every waiting window event to the game.
    void PumpEvents();

    // A window position (SDL's, y down) as a frame position (origin at the bottom left, y up).
    Vector2 FramePoint(int windowX, int windowY) const;

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);

    World& world_;
    InputSystem& input_;
    int frameWidth_;
    int frameHeight_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowRenderer> renderer_;
    bool focused_ = true;
    bool minimised_ = false;
};

} // namespace engine
