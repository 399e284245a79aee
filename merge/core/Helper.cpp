/*
 * Starts a coroutine on this component that waits out the timer and then runs the action, skipping
 * an empty one.
 */
#include "merge/core/Helper.h"

#include <utility>

namespace zereziv::Qam_Cat {

void Helper::StartRoutine(float timer, std::function<void()> action) {
    StartCoroutine(_StartRoutine(timer, std::move(action)));
}

engine::Routine Helper::_StartRoutine(float timer, std::function<void()> action) {
    co_await engine::WaitForSeconds{timer};
    if (action) {
        action();
    }
}

} // namespace zereziv::Qam_Cat
