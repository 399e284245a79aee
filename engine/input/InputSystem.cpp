/*
 * Turns input reports into queued events and hands them to the frame state in batches. The report
 * calls fill in an InputEvent and append it, so arrival order is kept and the readable state stays
 * the same until Sample runs. Install makes the world's input phase call Sample; a caller can also
 * call it directly.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/World.h"

#include <utility>

namespace engine {
namespace {
InputSystem* current = nullptr;
} // namespace

InputSystem::InputSystem() : previous_(current) {
    current = this;
}

InputSystem::~InputSystem() {
    if (current == this) {
        current = previous_;
    }
}

InputSystem* InputSystem::Current() {
    return current;
}

void InputSystem::Install(World& world) {
    // The hook is stored in the world and may outlive this object. Capturing alive_ itself would
    // keep the flag alive and leave the hook calling through a dead pointer, so only a weak
    // reference is held.
    std::weak_ptr<bool> alive = alive_;
    world.AddPhaseHook(FramePhase::Input, [this, alive] {
        if (!alive.expired()) {
            Sample();
        }
    });
}

void InputSystem::Sample() {
    // The queue goes in by reference because events that have to wait stay in it for the next
    // call. Both switches are read here, so a change applies from the next sample.
    state_.Sample(queue_, simulateMouseWithTouches, multiTouchEnabled);
}

void InputSystem::Enqueue(InputEvent event) {
    queue_.push_back(std::move(event));
}

void InputSystem::KeyDown(KeyCode key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    Enqueue(std::move(event));
}

void InputSystem::KeyUp(KeyCode key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyUp;
    event.key = key;
    Enqueue(std::move(event));
}

// Both events are queued at once; sampling holds the release back. Starting from an empty queue,
// pendingEventCount goes 2, 1, 0 over two samples.
void InputSystem::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputSystem::MouseMove(const Vector2& position) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.position = position;
    Enqueue(std::move(event));
}

void InputSystem::MouseDown(const Vector2& position, int button) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseDown;
    event.position = position;
    event.button = button;
    Enqueue(std::move(event));
}

void InputSystem::MouseUp(const Vector2& position, int button) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseUp;
    event.position = position;
    event.button = button;
    Enqueue(std::move(event));
}

void InputSystem::TouchBegin(int fingerId, const Vector2& position) {
    InputEvent event;
    event.kind = InputEvent::Kind::TouchBegin;
    event.fingerId = fingerId;
    event.position = position;
    Enqueue(std::move(event));
}

void InputSystem::TouchMove(int fingerId, const Vector2& position) {
    InputEvent event;
    event.kind = InputEvent::Kind::TouchMove;
    event.fingerId = fingerId;
    event.position = position;
    Enqueue(std::move(event));
}

void InputSystem::TouchEnd(int fingerId, const Vector2& position) {
    InputEvent event;
    event.kind = InputEvent::Kind::TouchEnd;
    event.fingerId = fingerId;
    event.position = position;
    Enqueue(std::move(event));
}

// Takes no position, so the event's position keeps its default.
void InputSystem::TouchCancel(int fingerId) {
    InputEvent event;
    event.kind = InputEvent::Kind::TouchCancel;
    event.fingerId = fingerId;
    Enqueue(std::move(event));
}

void InputSystem::TypeText(std::string utf8) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = std::move(utf8);
    Enqueue(std::move(event));
}

} // namespace engine
