/*
 * A one-shot HTTP server on the loopback interface that gives a test full control over the bytes
 * of the reply. The constructor opens the port and starts a thread; the thread takes one
 * connection, reads a whole request, stores it under the mutex, sends the fixed reply and closes.
 */
#include "RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {
namespace {

// Content-Length of a request head, 0 when it has none.
std::size_t BodyLength(const std::string& head) {
    // The leading line break ties the match to the start of a header line, so a longer name ending
    // in the same words is not taken for it.
    const std::string key = "\r\nContent-Length: ";
    const auto at = head.find(key);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + key.size()));
}

} // namespace

RawServer::RawServer(std::string reply)
    : reply_(std::move(reply)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, which lets the system pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listener_ < 0 || bind(listener_, generic, length) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, generic, &length) != 0) {
        throw std::runtime_error("raw server could not listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the listener is ready for Serve to use.
    thread_ = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    // Wakes an accept that never got a connection.
    shutdown(listener_, SHUT_RDWR);
    // Joined before the close, so the thread never uses a descriptor number that has been
    // released.
    thread_.join();
    close(listener_);
}

std::string RawServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

// Empty until Serve has read the request. It is stored before the reply goes out, so a client that
// has its answer can rely on finding it here.
std::string RawServer::Request() const {
    std::lock_guard lock(mutex_);
    return request_;
}

void RawServer::Serve() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection < 0) {
        return;
    }
    std::string received;
    char buffer[4096];
    for (;;) {
        // A request may arrive in pieces. It is complete once the blank line is there and the body
        // after it has its full length: the head, 4 bytes, then the body.
        const auto headEnd = received.find("\r\n\r\n");
        if (headEnd != std::string::npos &&
            received.size() >= headEnd + 4 + BodyLength(received.substr(0, headEnd))) {
            break;
        }
        const ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        request_ = received;
    }
    std::size_t sent = 0;
    while (sent < reply_.size()) {
        // May take just part of the data, hence the loop. MSG_NOSIGNAL turns a connection closed
        // by the client into an error result instead of a signal that would end the process.
        const ssize_t n = send(connection, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    close(connection);
}

} // namespace engine::test
