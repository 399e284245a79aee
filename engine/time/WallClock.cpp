/*
 * Takes UTC time from the system clock and keeps the process-wide pointer to the current clock.
 */
#include "engine/time/WallClock.h"

#include <chrono>

namespace engine {
namespace {
// Not owned: a bound clock must outlive its binding.
WallClock* bound = nullptr;
} // namespace

WallClock* WallClock::Current() { return bound; }
void WallClock::Bind(WallClock* clock) { bound = clock; }

DateTime SystemWallClock::UtcNow() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    // Ticks last 100 ns, so 1,000 ns add 10 ticks.
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

} // namespace engine
