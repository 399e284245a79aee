/*
 * Owns the SDL window and its renderer, and turns SDL events into calls on the world and the input
 * system. PumpEvents drains the queue: keys, text and pointer events go to the input system,
 * pointer positions passing through FramePoint first, while window events go to HandleWindowEvent.
 * That method keeps focus and minimising in two flags, so the world hears of a change once even if
 * SDL reports it twice.
 */
#include "engine/host/WindowHost.h"

#include "engine/host/SdlKeys.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRuntime.h"
#include "engine/scene/World.h"

#include <stdexcept>
#include <string>

namespace engine {

WindowHost::WindowHost(World& world, InputSystem& input, int frameWidth, int frameHeight, float scale,
                       const std::string& title)
    : world_(world), input_(input), frameWidth_(frameWidth), frameHeight_(frameHeight) {
    // Video must be running before SDL_CreateWindow can succeed.
    if (!SdlRuntime::EnsureVideo(false)) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    // The cast drops the fraction: a frame 375 wide at scale 0.5 opens 187 wide.
    const int width = static_cast<int>(static_cast<float>(frameWidth) * scale);
    const int height = static_cast<int>(static_cast<float>(frameHeight) * scale);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<WindowRenderer>(window_);
}

WindowHost::~WindowHost() {
    // The renderer was built on the window, so it goes first; left to the member's own destructor,
    // it would outlive the window.
    renderer_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

// Goes from window units to output pixels, then into the presented rectangle, then to frame units
// with y flipped. With a window of 800 by 600, an output of 1600 by 1200 filled by a frame of 400
// by 300, the point (200, 150) becomes (400, 300) in pixels and (100, 225) in the frame. Nothing
// is clamped, so a point on the letterbox bars falls outside the frame.
Vector2 WindowHost::FramePoint(int windowX, int windowY) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int outputWidth = windowWidth;
    int outputHeight = windowHeight;
    SDL_GetWindowSizeInPixels(window_, &outputWidth, &outputHeight);
    const float toOutputX = static_cast<float>(outputWidth) / static_cast<float>(windowWidth);
    const float toOutputY = static_cast<float>(outputHeight) / static_cast<float>(windowHeight);
    const Rect& shown = renderer_->presentedRect();
    // An empty rectangle would mean dividing by zero, so the origin is returned.
    if (shown.width <= 0.0f || shown.height <= 0.0f) {
        return {0.0f, 0.0f};
    }
    const float x = (static_cast<float>(windowX) * toOutputX - shown.x) / shown.width * static_cast<float>(frameWidth_);
    const float yDown =
        (static_cast<float>(windowY) * toOutputY - shown.y) / shown.height * static_cast<float>(frameHeight_);
    return {x, static_cast<float>(frameHeight_) - yDown};
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus gained while still minimised is left to the restore, which ends the pause before
        // it sends focus.
        if (!focused_ && !minimised_) {
            focused_ = true;
            world_.SendFocus(true);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (focused_) {
            focused_ = false;
            world_.SendFocus(false);
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Leaving the app: focus goes first, then the pause.
        if (focused_) {
            focused_ = false;
            world_.SendFocus(false);
        }
        if (!minimised_) {
            minimised_ = true;
            world_.SendPause(true);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // Mirrors minimising: the pause ends first, then focus returns. A FOCUS_GAINED that
        // follows finds the flag set and sends nothing.
        if (minimised_) {
            minimised_ = false;
            world_.SendPause(false);
        }
        if (!focused_) {
            focused_ = true;
            world_.SendFocus(true);
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        world_.Quit();
        break;
    default:
        break;
    }
}

void WindowHost::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            world_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key is held; only the first one is a press.
            if (event.key.repeat == 0) {
                if (KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) {
                    input_.KeyDown(key);
                }
            }
            break;
        case SDL_KEYUP:
            if (KeyCode key = KeyFromSdl(event.key.keysym.sym); key != KeyCode::None) {
                input_.KeyUp(key);
            }
            break;
        case SDL_TEXTINPUT:
            input_.TypeText(event.text.text);
            break;
        // The mouse plays the part of the first finger, as on a phone.
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also make mouse events out of real touches; those carry SDL_TOUCH_MOUSEID
            // and must not act as finger 0.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input_.TouchBegin(0, FramePoint(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
                input_.TouchMove(0, FramePoint(event.motion.x, event.motion.y));
            } else {
                // Moves without the left button, and those SDL derives from touches, shift only
                // the mouse position.
                input_.MouseMove(FramePoint(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input_.TouchEnd(0, FramePoint(event.button.x, event.button.y));
            }
            break;
        default:
            break;
        }
    }
}

} // namespace engine
