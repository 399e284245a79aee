/*
 * Queues preset outcomes by kind and hands them out in the order they were pushed, each one once,
 * under one mutex.
 */
#include "server/ForcedOutcomes.h"

namespace zereziv::server {

void ForcedOutcomes::Push(Kind kind, std::int32_t outcome) {
    std::lock_guard lock(mutex_);
    queues_[kind].push_back(outcome);
}

std::optional<std::int32_t> ForcedOutcomes::Take(Kind kind) {
    std::lock_guard lock(mutex_);
    auto& queue = queues_[kind];
    if (queue.empty()) {
        return std::nullopt;
    }
    // Copied first, because pop_front destroys the element.
    std::int32_t outcome = queue.front();
    queue.pop_front();
    return outcome;
}

void ForcedOutcomes::Clear() {
    std::lock_guard lock(mutex_);
    queues_.clear();
}

} // namespace zereziv::server
