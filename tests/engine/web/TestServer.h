#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::test {

struct SeenRequest {
    std::string method;
    std::string target;
    std::string body;
    httplib::Headers headers;
};

// An HTTP (or HTTPS) server on an ephemeral loopback port, run on its own thread for one test.
//   /status/<code>   answers with that status and the body "status body"
//   /redirect        302 to /target
//   /binary          bytes with a zero and a 0xFF in them
//   /gate/...        holds the answer until OpenGate()
//   anything else    200 with the request body echoed back
class TestServer {
public:
    // With a certificate and key, the server speaks TLS.
    TestServer();
    TestServer(const std::string& certificate, const std::string& key);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }
    // "<scheme>://127.0.0.1:<port>" + target
    std::string Url(std::string_view target, std::string_view scheme = "http") const;

    std::vector<SeenRequest> Seen() const;
    std::size_t SeenCount() const;
    bool SawTarget(std::string_view target) const;

    void OpenGate();

    static std::string BinaryBody() { return std::string("\x00\x01zz\xff\xfe", 6); }

private:
    void Start();
    void Handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable gateChanged_;
    bool gateOpen_ = false;
    std::vector<SeenRequest> seen_;
};

} // namespace engine::test
