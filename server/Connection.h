#pragma once

#include <httplib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace zereziv::server {

// One accepted socket as httplib reads and writes it. All reads of one request share one deadline, so a
// peer that trickles its header or its body loses the connection instead of holding a worker. Bytes read
// ahead stay buffered for the next request of the connection.
class Connection : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // Waits end early once stopping is set.
    Connection(socket_t socket, std::chrono::milliseconds writeTimeout, const std::atomic<bool>& stopping);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Starts a request whose reads must end by deadline; returns how many the connection has started.
    std::size_t BeginRequest(Clock::time_point deadline);
    // Bytes of a next request are here: read ahead already or waiting in the socket.
    bool HasInput() const;
    // Ends the connection: stops sending, then drops what the peer still sends until it stops or until
    // lingerUntil, so that the last reply reaches it before the socket is closed.
    void Close(Clock::time_point lingerUntil);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override;

private:
    // Polls for events until the socket is ready (true), or until (false). A stopping server cuts waits
    // for the peer's bytes, not for its taking a reply.
    bool WaitFor(short events, Clock::time_point until) const;

    socket_t socket_;
    std::chrono::milliseconds writeTimeout_;
    const std::atomic<bool>& stopping_;
    Clock::time_point deadline_;
    std::size_t requests_ = 0;
    std::array<char, 4096> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace zereziv::server
