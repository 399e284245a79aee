#pragma once

#include "device/DeviceClocks.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::device {

// The main-thread queue of the stand-ins' notices. A stand-in never calls back inside the call
// that caused the notice: it posts the callback, and the runtime calls Deliver once per frame in
// the device-message phase. A Deliver runs what was queued before it and is due; a callback
// posted during a Deliver waits for the next one.
class Dispatcher {
public:
    explicit Dispatcher(RealTimeFunction now);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Runs at the next Deliver.
    void Post(std::function<void()> callback);
    // Runs at the frames-th Deliver from now; 1 (or less) is the next one.
    void PostAfterFrames(int frames, std::function<void()> callback);
    // Runs at the first Deliver at least this many seconds of real time from now, never earlier
    // than the next one.
    void PostAfterSeconds(double seconds, std::function<void()> callback);

    // Each callback runs inside a guard: one that throws is logged and the others still run.
    void Deliver();

    std::size_t PendingCount() const { return queue_.size(); }

private:
    struct Entry {
        std::function<void()> callback;
        int framesLeft;
        double dueTime;
    };

    RealTimeFunction now_;
    std::vector<Entry> queue_;
};

} // namespace engine::device
