#pragma once

#include "HttpClient.h"

#include "server/Config.h"
#include "server/ConnectionLimits.h"
#include "server/ManualClock.h"
#include "server/Rng.h"
#include "server/Server.h"
#include "server/TestControl.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zereziv::server::test {

// 2026-03-02 10:00:00 UTC, a Monday.
inline constexpr std::int64_t kStartTime = 1772445600;

inline std::filesystem::path ContentFolder() {
    return std::filesystem::path(ZZ_TEST_DATA_DIR) / "content";
}

struct Session {
    std::int32_t pid = 0;
    std::string token;
};

// A server on an ephemeral loopback port with the fixture content, a manual clock and its own database.
class ServerHarness {
public:
    explicit ServerHarness(Config config = {}, const std::string& db = ":memory:", ConnectionLimits limits = {});
    ~ServerHarness();

    ManualClock& clock() { return clock_; }
    Server& server() { return *server_; }
    TestControl& control() { return *control_; }
    std::string Url(const std::string& target) const;
    int port() const { return port_; }

    HttpReply Post(const std::string& target, const std::string& body, const HeaderList& headers = {});
    // A game request with the client's headers; the target is the path after "/game/".
    HttpReply Game(const std::string& path, const std::string& body, const HeaderList& headers = {});
    HttpReply Game(const std::string& path, const std::string& body, const Session& session);

    // Logs in and returns the pid and token of the reply; fails the test on anything but code 0.
    Session Login(std::int32_t pid = 0, const std::string& country = "France");
    // The reply code of a body, or -1 when the body is not a game reply.
    static int CodeOf(const HttpReply& reply);
    // The reply code of a session request.
    int Code(const std::string& path, const std::string& body, const Session& session);
    // The reply's data of a session request; fails the test unless the code is 0.
    nlohmann::json Data(const std::string& path, const std::string& body, const Session& session);
    // The login reply's data of an existing player.
    nlohmann::json LoginData(const Session& session);

    void Stop();

private:
    ManualClock clock_{kStartTime};
    Rng rng_{7};
    std::unique_ptr<Server> server_;
    TestControl* control_ = nullptr;
    int port_ = 0;
};

} // namespace zereziv::server::test
