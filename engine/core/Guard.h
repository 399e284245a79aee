#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs an exception that escaped a call from the engine into game code as one error line.
void LogEscapedException(std::string_view where, const std::exception_ptr& error);

// Runs one call from the engine into game code; an exception is logged and the engine goes on.
// Returns false when the call threw.
template <class F> bool Guarded(std::string_view where, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        LogEscapedException(where, std::current_exception());
        return false;
    }
}

} // namespace engine
