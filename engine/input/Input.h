#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

// The game's view of the sampled input, served by the current input system. Without one nothing is pressed.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static int touchCount();
    // std::out_of_range outside [0, touchCount).
    static Touch GetTouch(int index);

    static std::string inputString();

    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool on);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);
};

} // namespace engine
