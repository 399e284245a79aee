#pragma once

#include "engine/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;
class InputSystem;

// Plays pointer gestures into an input system for tests and scripts, one frame per step: a press, each move
// and the release are sampled in frames of their own, so every one goes through the real event system.
class PointerInjector {
public:
    PointerInjector(InputSystem& input, std::function<void()> stepFrame);

    // A finger (fingerId) by default; otherwise mouse button 0.
    bool useTouch = true;
    int fingerId = 0;

    void Press(const Vector2& point);
    void Move(const Vector2& point);
    void Release(const Vector2& point);
    void Tap(const Vector2& point);
    // Press at from, steps moves evenly to `to` (at least one), release there.
    void Drag(const Vector2& from, const Vector2& to, int steps);

    // At the screen position of the object found by a global path; false when there is none.
    bool TapObject(const std::string& path);
    bool DragObject(const std::string& path, const Vector2& delta, int steps);

    // The centre of the object's rectangle on the screen (through its canvas's camera), or its position seen
    // by the main camera when it has no rectangle; none when no camera shows it.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object);

private:
    InputSystem& input_;
    std::function<void()> stepFrame_;
};

} // namespace engine
