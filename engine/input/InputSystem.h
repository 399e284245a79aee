#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace engine {

class World;

// Collects what the host or a test reports between frames and samples it once per frame, in the input phase.
// The newest live instance serves the static Input calls.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    // Samples in the input phase of every frame of the world. The hook does nothing once this is gone.
    void Install(World& world);
    void Sample();

    void Enqueue(InputEvent event);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down in the next sampled frame, up in the one after.
    void PressKey(KeyCode key);
    void MouseMove(const Vector2& position);
    void MouseDown(const Vector2& position, int button = 0);
    void MouseUp(const Vector2& position, int button = 0);
    void TouchBegin(int fingerId, const Vector2& position);
    void TouchMove(int fingerId, const Vector2& position);
    void TouchEnd(int fingerId, const Vector2& position);
    void TouchCancel(int fingerId);
    void TypeText(std::string utf8);

    const InputState& state() const { return state_; }
    std::size_t pendingEventCount() const { return queue_.size(); }

    // Touch 0 also drives mouse button 0 and the mouse position.
    bool simulateMouseWithTouches = true;
    // When off, only the first finger is reported.
    bool multiTouchEnabled = true;

private:
    std::deque<InputEvent> queue_;
    InputState state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    InputSystem* previous_ = nullptr;
};

} // namespace engine
