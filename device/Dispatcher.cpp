/*
 * Queues callbacks and runs the due ones in posting order. An entry is due when its frame count
 * has run out and its time has come. Entries that still wait go back ahead of newer ones.
 */
#include "device/Dispatcher.h"

#include "engine/core/Guard.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace engine::device {

Dispatcher::Dispatcher(RealTimeFunction now) : now_(std::move(now)) {
    if (!now_) {
        throw std::invalid_argument("Dispatcher needs a time source");
    }
}

void Dispatcher::Post(std::function<void()> callback) {
    PostAfterFrames(1, std::move(callback));
}

void Dispatcher::PostAfterFrames(int frames, std::function<void()> callback) {
    queue_.push_back(
        {std::move(callback), frames < 1 ? 1 : frames, -std::numeric_limits<double>::infinity()});
}

void Dispatcher::PostAfterSeconds(double seconds, std::function<void()> callback) {
    queue_.push_back({std::move(callback), 1, now_() + seconds});
}

void Dispatcher::Deliver() {
    std::vector<Entry> batch;
    // Leaves queue_ empty, so a callback can post while the batch is walked without disturbing the
    // loop.
    batch.swap(queue_);
    const double now = now_();
    std::vector<Entry> waiting;
    for (auto& entry : batch) {
        --entry.framesLeft;
        // Posted with 3 frames, an entry counts 2, 1, 0 and runs at the third Deliver.
        if (entry.framesLeft > 0 || now < entry.dueTime) {
            waiting.push_back(std::move(entry));
            continue;
        }
        Guarded("device notice", entry.callback);
    }
    // Entries still waiting are older than those posted during this Deliver.
    for (auto& entry : queue_) {
        waiting.push_back(std::move(entry));
    }
    queue_ = std::move(waiting);
}

} // namespace engine::device
