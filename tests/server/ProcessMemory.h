#pragma once

#include <cstdint>

#include <sys/types.h>

namespace zereziv::server::test {

// Resident memory of a process, from /proc.
class ProcessMemory {
public:
    static std::int64_t ResidentBytes(pid_t process);
    // The largest resident size since the start or since ResetPeak.
    static std::int64_t PeakResidentBytes(pid_t process);
    // Starts the peak again from the current resident size.
    static void ResetPeak(pid_t process);
};

} // namespace zereziv::server::test
