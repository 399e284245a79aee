/*
 * Speaks HTTP over a plain loopback socket, so that a test decides which bytes go out and when.
 * Send writes raw bytes, and PostRequest and Chunked build text for it. ReadReply collects input
 * through Fill into pending_, which keeps bytes beyond one reply for the next call.
 */
#include "RawConnection.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zereziv::server::test {

RawConnection::RawConnection(int port) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error(fmt::format("cannot connect to port {}", port));
    }
    // Turns off the delay for small writes, so a request sent in pieces leaves piece by piece.
    int on = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

RawConnection::~RawConnection() {
    ::close(socket_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just a part, so the loop goes on with the rest. MSG_NOSIGNAL turns a write
        // to a closed connection into an error; otherwise SIGPIPE would end the test process.
        ssize_t n = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Waits until the deadline for one batch of bytes; false means timeout, error or a closed
// connection.
bool RawConnection::Fill(Clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd ready{socket_, POLLIN, 0};
    if (left < 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
        return false;
    }
    char buffer[16384];
    ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
    if (n <= 0) {
        return false;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// One deadline covers head and body. If the head doesn't arrive in time the reply is returned
// unfilled, and a body cut short is returned as far as it came.
RawReply RawConnection::ReadReply(std::chrono::milliseconds within) {
    auto until = Clock::now() + within;
    RawReply reply;
    std::size_t end;
    while ((end = pending_.find("\r\n\r\n")) == std::string::npos) {
        if (!Fill(until)) {
            return reply;
        }
    }
    // Keeps the line end of the last header; the erase below drops the blank line too.
    std::string head = pending_.substr(0, end + 2);
    pending_.erase(0, end + 4);
    auto lineEnd = head.find("\r\n");
    // In "HTTP/1.1 200 OK" the three characters after the first space are the status.
    reply.status = std::atoi(head.substr(head.find(' ') + 1, 3).c_str());
    reply.headers = head.substr(lineEnd + 2);
    std::size_t length = 0;
    // Without a length header the length stays 0 and the body is empty.
    for (std::string name : {"Content-Length: ", "content-length: "}) {
        auto at = reply.headers.find(name);
        if (at != std::string::npos) {
            length = std::strtoul(reply.headers.c_str() + at + name.size(), nullptr, 10);
        }
    }
    while (pending_.size() < length) {
        if (!Fill(until)) {
            break;
        }
    }
    reply.body = pending_.substr(0, length);
    pending_.erase(0, reply.body.size());
    return reply;
}

// Discards whatever still arrives while it waits for the end, so replies of interest must be read
// first.
bool RawConnection::ClosedByServer(std::chrono::milliseconds within) {
    auto until = Clock::now() + within;
    while (Clock::now() < until) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd ready{socket_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left)) <= 0) {
            return false;
        }
        char buffer[16384];
        ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return true;
        }
    }
    return false;
}

// Each line in fields must end in \r\n, and the caller supplies the length or chunked header.
std::string PostRequest(std::string_view target, std::string_view fields, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", target, fields, body);
}

// "hello" in chunks of 2 gives sizes 2, 2, 1 and the closing 0, written in hex. chunkSize must be
// above 0, or the loop never ends.
std::string Chunked(std::string_view body, std::size_t chunkSize) {
    std::string out;
    while (!body.empty()) {
        auto part = body.substr(0, chunkSize);
        out += fmt::format("{:x}\r\n", part.size());
        out += part;
        out += "\r\n";
        body.remove_prefix(part.size());
    }
    return out + "0\r\n\r\n";
}

} // namespace zereziv::server::test
