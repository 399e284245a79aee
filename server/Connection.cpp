/*
 * Moves bytes between one socket and httplib with calls that do not block, each preceded by a poll
 * that enforces the time limit. Reads go through a buffer whose unread bytes lie between begin_
 * and end_, while writes go straight to the socket. BeginRequest has to come before the reads of a
 * request, as the constructor sets a deadline that runs out at once. The object owns the
 * descriptor and gives it back in Close or, failing that, in the destructor.
 */
#include "server/Connection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zereziv::server {

namespace {

// Waits are cut in slices of this length, so that a stopping server is not held by a quiet peer.
constexpr std::chrono::milliseconds kWaitSlice{100};

// For a family other than IPv4 and IPv6, ip becomes empty and port keeps its value.
void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

} // namespace

Connection::Connection(socket_t socket, std::chrono::milliseconds writeTimeout,
                       const std::atomic<bool>& stopping)
    : socket_(socket), writeTimeout_(writeTimeout), stopping_(stopping), deadline_(Clock::now()) {}

Connection::~Connection() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

std::size_t Connection::BeginRequest(Clock::time_point deadline) {
    deadline_ = deadline;
    return ++requests_;
}

bool Connection::HasInput() const {
    if (begin_ < end_) {
        return true;
    }
    pollfd ready{socket_, POLLIN, 0};
    return ::poll(&ready, 1, 0) > 0;
}

// Sending ends first, so the peer sees the end of the reply. Closing with unread input could make
// TCP reset the connection and lose that reply, hence the draining loop.
void Connection::Close(Clock::time_point lingerUntil) {
    ::shutdown(socket_, SHUT_WR);
    std::array<char, 16384> dropped{};
    while (WaitFor(POLLIN, lingerUntil)) {
        ssize_t n = ::recv(socket_, dropped.data(), dropped.size(), MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            break;
        }
    }
    ::close(socket_);
    // Keeps the destructor from closing the number again, which another connection may have been
    // given by then.
    socket_ = -1;
}

bool Connection::WaitFor(short events, Clock::time_point until) const {
    while (!(stopping_ && (events & POLLIN) != 0)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() < 0) {
            return false;
        }
        pollfd ready{socket_, events, 0};
        // The extra millisecond keeps the last poll from having a zero timeout and spinning. With
        // 250 ms left and no events, the polls last about 101, 101 and 49 ms.
        int result = ::poll(&ready, 1, static_cast<int>(std::min(left, kWaitSlice).count()) + 1);
        if (result > 0) {
            return true;
        }
        if (result < 0 && errno != EINTR) {
            return false;
        }
    }
    return false;
}

bool Connection::is_readable() const {
    // Buffered bytes come first, since poll cannot see what has already left the socket.
    return begin_ < end_ || WaitFor(POLLIN, deadline_);
}

bool Connection::is_writable() const {
    return WaitFor(POLLOUT, Clock::now() + writeTimeout_);
}

ssize_t Connection::read(char* ptr, size_t size) {
    // The socket is read only when the buffer is empty. A false wake-up goes round again under the
    // same deadline, so retries gain no time.
    while (begin_ == end_) {
        if (!WaitFor(POLLIN, deadline_)) {
            return -1;
        }
        ssize_t n = ::recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (n == 0) {
            return 0;
        }
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                continue;
            }
            return -1;
        }
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
    }
    // May return less than asked: with 30 bytes unread, a request for 100 gets 30.
    std::size_t taken = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, taken);
    begin_ += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* ptr, size_t size) {
    auto until = Clock::now() + writeTimeout_;
    while (true) {
        if (!WaitFor(POLLOUT, until)) {
            return -1;
        }
        // May take only part of the data, and the count tells the caller how much. MSG_NOSIGNAL
        // turns writing to a closed peer into an error instead of a SIGPIPE.
        ssize_t n = ::send(socket_, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0) {
            return n;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return -1;
        }
    }
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

socket_t Connection::socket() const {
    return socket_;
}

} // namespace zereziv::server
