#pragma once

#include "engine/math/Vector3.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace zereziv {

// The board's pooled effects and its delayed calls, which run on the scene's game manager.
class BoardEffect {
public:
    BoardEffect() = delete;

    // The object's screen point, projected into the world at the main camera's distance.
    static engine::Vector3 WorldAtCamera(const engine::Transform& object);
    // A pooled effect of the key (made from the template at "Prefabs/" + path) at the world point and
    // Euler angles, deactivated after the seconds of game time.
    static void Play(const std::string& key, const std::string& path, const engine::Vector3& position,
                     const engine::Vector3& eulerAngles, float seconds);
    // Runs the action after the seconds of game time; without a game manager, on the scene's helper.
    static void After(float seconds, std::function<void()> action);
    // The compound effect at an object of the board, for half a second.
    static void Compound(const engine::Transform& at);
};

} // namespace zereziv
