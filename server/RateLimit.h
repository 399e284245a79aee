#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace zereziv::server {

// Admits at most a fixed number of requests per player in each second of the server's clock, a guard
// against runaway client loops.
class RateLimit {
public:
    explicit RateLimit(int perSecond) : perSecond_(perSecond) {}

    // Counts the request; false when it is over the limit for that second.
    bool Admit(std::int32_t pid, std::int64_t second);

private:
    struct Window {
        std::int64_t second = 0;
        int count = 0;
    };

    int perSecond_;
    std::mutex mutex_;
    std::unordered_map<std::int32_t, Window> windows_;
};

} // namespace zereziv::server
