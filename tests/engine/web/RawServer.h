#pragma once

#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

// Answers one connection on an ephemeral loopback port with fixed bytes and keeps the request
// exactly as it arrived: for what a full HTTP server would normalise away (empty header values,
// status lines without a reason, broken replies).
class RawServer {
public:
    explicit RawServer(std::string reply);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string Url(const std::string& target) const;
    // The request head and body as received; complete once the reply has been read by the client.
    std::string Request() const;

private:
    void Serve();

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string request_;
};

} // namespace engine::test
