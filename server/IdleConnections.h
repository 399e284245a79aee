#pragma once

#include "server/Connection.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace zereziv::server {

// Keep-alive connections between requests, watched by one thread instead of a worker each: a connection
// whose next request starts goes to resume, one left idle past its time is closed.
class IdleConnections {
public:
    using Clock = Connection::Clock;
    using Resume = std::function<void(std::unique_ptr<Connection>)>;

    explicit IdleConnections(Resume resume);
    ~IdleConnections();
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

    // Watches connection until its next request begins or closeAt passes; after Stop it is closed at once.
    void Park(std::unique_ptr<Connection> connection, Clock::time_point closeAt);
    // Closes every parked connection and ends the watch.
    void Stop();
    std::size_t Count() const;

private:
    struct Parked {
        std::unique_ptr<Connection> connection;
        Clock::time_point closeAt;
    };

    void Run();

    Resume resume_;
    int epoll_ = -1;
    int wake_ = -1;
    mutable std::mutex mutex_;
    std::map<int, Parked> parked_;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace zereziv::server
