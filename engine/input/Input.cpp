/*
 * Answers the game's input questions from the state of the current InputSystem, which is looked up
 * anew on each call. With no current system, keys, buttons, touches and text read as idle, both
 * switches read as on and setting them does nothing. GetTouch is the exception and throws, having
 * no touch to return.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

#include <stdexcept>

namespace engine {
namespace {

// Null when no system is current, so callers test it before use. The pointer leads into the system
// and is not kept between calls.
const InputState* State() {
    const InputSystem* system = InputSystem::Current();
    return system != nullptr ? &system->state() : nullptr;
}

} // namespace

bool Input::GetKey(KeyCode key) {
    return State() != nullptr && State()->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return State() != nullptr && State()->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return State() != nullptr && State()->GetKeyUp(key);
}
bool Input::anyKeyDown() {
    return State() != nullptr && State()->anyKeyDown();
}

bool Input::GetMouseButton(int button) {
    return State() != nullptr && State()->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State() != nullptr && State()->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State() != nullptr && State()->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
    return State() != nullptr ? State()->mousePosition() : Vector3::zero();
}

int Input::touchCount() {
    return State() != nullptr ? State()->touchCount() : 0;
}

Touch Input::GetTouch(int index) {
    if (State() == nullptr) {
        // The same exception type and text as InputState::GetTouch uses for a bad index, so
        // callers handle one error in both cases.
        throw std::out_of_range("Index out of bounds: no touch " + std::to_string(index));
    }
    return State()->GetTouch(index);
}

std::string Input::inputString() {
    return State() != nullptr ? State()->inputString() : std::string();
}

bool Input::simulateMouseWithTouches() {
    const InputSystem* system = InputSystem::Current();
    return system == nullptr || system->simulateMouseWithTouches;
}

void Input::SetSimulateMouseWithTouches(bool on) {
    if (InputSystem* system = InputSystem::Current()) {
        system->simulateMouseWithTouches = on;
    }
}

bool Input::multiTouchEnabled() {
    const InputSystem* system = InputSystem::Current();
    return system == nullptr || system->multiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool on) {
    if (InputSystem* system = InputSystem::Current()) {
        system->multiTouchEnabled = on;
    }
}

} // namespace engine
