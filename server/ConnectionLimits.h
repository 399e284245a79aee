#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <thread>

namespace zereziv::server {

// How the server shares its workers among connections. A worker serves one request at a time; an idle
// keep-alive connection holds none, so the pool only has to cover requests in progress, slow senders
// among them until their deadline.
struct ConnectionLimits {
    static std::size_t DefaultWorkers() {
        return std::max<std::size_t>(64, 4 * std::size_t{std::thread::hardware_concurrency()});
    }

    std::size_t workers = DefaultWorkers();
    // An idle keep-alive connection is closed after this long without a request.
    std::chrono::milliseconds idleTimeout{5000};
    // The header and the body of one request must have arrived by then, counted from its first byte.
    std::chrono::milliseconds requestDeadline{10000};
    // A reply that the peer does not take within this long ends the connection.
    std::chrono::milliseconds writeTimeout{10000};
    // After a refusal the server reads and drops the rest of the request this long at most, so that the
    // reply is not lost to a reset of the connection.
    std::chrono::milliseconds lingerTime{2000};
    std::size_t requestsPerConnection = 1000;
};

} // namespace zereziv::server
