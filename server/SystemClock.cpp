/*
 * Reads the system clock as whole seconds since its epoch, dropping the fraction.
 */
#include "server/SystemClock.h"

#include <chrono>

namespace zereziv::server {

std::int64_t SystemClock::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace zereziv::server
