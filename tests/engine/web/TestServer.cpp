/*
 * Runs an httplib server on its own thread, records each GET or POST before answering it and picks
 * the answer from the request target. Start registers the handler, binds a free port, launches the
 * accept loop and waits until it runs, so a constructed server can be used at once. Handlers run
 * on httplib's threads while the test reads from its own, so one mutex guards both the record and
 * the gate flag.
 */
#include "TestServer.h"

#include <chrono>
#include <stdexcept>

namespace engine::test {

TestServer::TestServer() : server_(std::make_unique<httplib::Server>()) {
    Start();
}

TestServer::TestServer(const std::string& certificate, const std::string& key)
    : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())) {
    Start();
}

TestServer::~TestServer() {
    // The gate opens before the stop: a handler still waiting on it would never finish, and the
    // join would wait for it for ever.
    OpenGate();
    server_->stop();
    thread_.join();
}

void TestServer::Start() {
    if (!server_->is_valid()) {
        throw std::runtime_error("test server could not be set up");
    }
    // Idle keep-alive connections must not hold up the server's stop.
    server_->set_keep_alive_timeout(1);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("test server could not bind");
    }
    // The socket listens already; connections queue until the accept loop runs. A stop before that loop
    // runs would be lost and leave it running for ever, so wait for it.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 10000 && !server_->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server_->is_running()) {
        server_->stop();
        thread_.join();
        throw std::runtime_error("test server did not start listening");
    }
}

std::string TestServer::Url(std::string_view target, std::string_view scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

// Gives a copy taken under the lock, so the caller can walk it while handlers go on recording.
std::vector<SeenRequest> TestServer::Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

std::size_t TestServer::SeenCount() const {
    std::lock_guard lock(mutex_);
    return seen_.size();
}

bool TestServer::SawTarget(std::string_view target) const {
    std::lock_guard lock(mutex_);
    for (const auto& request : seen_) {
        if (request.target == target) {
            return true;
        }
    }
    return false;
}

void TestServer::OpenGate() {
    {
        std::lock_guard lock(mutex_);
        // The gate stays open from here on, so later "/gate/" requests pass without waiting.
        gateOpen_ = true;
    }
    gateChanged_.notify_all();
}

void TestServer::Handle(const httplib::Request& request, httplib::Response& response) {
    const std::string& target = request.target;
    {
        std::unique_lock lock(mutex_);
        // Recorded before the wait, so a test can see that a held request has arrived. The wait
        // releases the mutex, which lets other handlers and the readers go on.
        seen_.push_back({request.method, target, request.body, request.headers});
        if (target.starts_with("/gate/")) {
            gateChanged_.wait(lock, [this] { return gateOpen_; });
        }
    }
    if (target.starts_with("/status/")) {
        // "/status/" is eight characters long, so "/status/404" leaves "404".
        response.status = std::stoi(target.substr(8));
        response.set_content("status body", "text/plain");
    } else if (target == "/redirect") {
        response.set_redirect("/target", 302);
    } else if (target == "/binary") {
        response.set_content(BinaryBody(), "application/octet-stream");
    } else {
        response.set_content(request.body, "application/octet-stream");
    }
}

} // namespace engine::test
