#pragma once

#include "engine/time/Routine.h"
#include "merge/core/MonoSingleton.h"

#include <functional>

namespace zereziv::Qam_Cat {

// A scene-wide delayed call of the merge game, for objects that have no routine of their own to wait in.
class Helper final : public MonoSingleton<Helper> {
public:
    // Runs action once after timer seconds of game time (standing still while the game is paused).
    void StartRoutine(float timer, std::function<void()> action);

    // The routine behind a delayed call: waits timer seconds of game time, then runs action when set.
    static engine::Routine _StartRoutine(float timer, std::function<void()> action);
};

} // namespace zereziv::Qam_Cat
