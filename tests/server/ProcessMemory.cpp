/*
 * Reads a process's memory sizes from its /proc status text and restarts the peak by writing to
 * clear_refs; both size readers share one field lookup, which throws when the field isn't found.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace zereziv::server::test {

namespace {

std::int64_t StatusField(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string name;
    while (status >> name) {
        if (name == field + ":") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            // The kernel prints these sizes in units of 1024 bytes, so "VmRSS: 2048 kB" gives
            // 2097152.
            return kilobytes * 1024;
        }
        // Drops the rest of the line, so the next word read is a field name again and not a value.
        status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no " + field + " for process " + std::to_string(process));
}

} // namespace

std::int64_t ProcessMemory::ResidentBytes(pid_t process) {
    return StatusField(process, "VmRSS");
}

std::int64_t ProcessMemory::PeakResidentBytes(pid_t process) {
    return StatusField(process, "VmHWM");
}

void ProcessMemory::ResetPeak(pid_t process) {
    // "5" resets the peak resident size to the current one.
    std::ofstream("/proc/" + std::to_string(process) + "/clear_refs") << "5";
}

} // namespace zereziv::server::test
