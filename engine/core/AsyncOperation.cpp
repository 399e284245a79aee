/*
 * Stores callbacks until Complete runs them in the order they were added.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Guard.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) {
        Guarded("async completion", [&] { callback(*this); });
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    // Set before the callbacks run, so one added from inside a callback runs at once and a nested
    // Complete returns.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        Guarded("async completion", [&] { callback(*this); });
    }
}

} // namespace engine
