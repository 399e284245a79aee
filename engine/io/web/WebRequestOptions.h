#pragma once

#include <chrono>
#include <cstddef>

namespace engine {

struct WebRequestOptions {
    // The largest reply body kept in memory.
    static constexpr std::size_t DefaultMaxReplyBytes = 16 * 1024 * 1024;

    // Ends the request as a connection error when it runs longer; zero means no limit.
    std::chrono::milliseconds timeout{0};
    // A reply body longer than this ends the request as a connection error, before more is read.
    std::size_t maxReplyBytes = DefaultMaxReplyBytes;
};

} // namespace engine
