#pragma once

#include "server/Clock.h"

#include <atomic>

namespace zereziv::server {

// A clock that moves only when told; safe to move from a test while requests read it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t start) : now_(start) {}

    std::int64_t Now() const override { return now_.load(); }
    void Set(std::int64_t now) { now_.store(now); }
    void Advance(std::int64_t seconds) { now_.fetch_add(seconds); }

private:
    std::atomic<std::int64_t> now_;
};

} // namespace zereziv::server
