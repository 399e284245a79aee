#pragma once

namespace zereziv {

// SIGINT and SIGTERM as a request to end the run, so a headless game shuts down the way a closed
// window does (preferences written, stand-ins closed). The previous handlers come back on destruction.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    static bool Raised();
};

} // namespace zereziv
