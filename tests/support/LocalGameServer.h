#pragma once

#include "engine/testing/TempFolder.h"
#include "server/Config.h"
#include "server/Journal.h"
#include "server/ManualClock.h"
#include "server/RequestLog.h"
#include "server/Rng.h"
#include "server/Server.h"
#include "server/TestControl.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::testing {

// The game server in process for game tests: it answers on a free loopback port from the game's own
// resources, keeps its players in a SQLite file of a temporary folder, runs on a manual clock and has test
// control switched on (faults, clock, players, journal).
//
//   LocalGameServer server;
//   options.application.serverUrl = server.BaseUrl();    // then make the TestWorld
//   server.control().AddRule(rule);  ...  server.Requests("/player/login")
class LocalGameServer {
public:
    // 2026-03-02 10:00:00 UTC, a Monday.
    static constexpr std::int64_t kStartTime = 1772445600;

    explicit LocalGameServer(server::Config config = {});
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // "http://127.0.0.1:<port>/game/": the base address the game is configured with.
    std::string BaseUrl() const;
    int port() const { return port_; }

    server::TestControl& control() { return *control_; }
    server::Journal& journal() { return server_->journal(); }
    server::RequestLog& log() { return server_->log(); }
    server::ManualClock& clock() { return clock_; }
    const std::filesystem::path& databaseFile() const { return database_; }

    // The journal entries of one kind ("request", "fault", "login", ...) and path, oldest first.
    std::vector<server::Journal::Entry> Entries(std::string_view kind, std::string_view path) const;
    // The journalled game requests of one path (as "/player/login"), oldest first. A request is
    // journalled once its reply has left; a fault rule that meets it is journalled on arrival.
    std::vector<server::Journal::Entry> Requests(std::string_view path) const {
        return Entries("request", path);
    }
    std::size_t RequestCount(std::string_view path) const { return Requests(path).size(); }
    // Every journal line and every request entry with its headers, body and reply, as one text.
    std::string JournalText() const;

    // Stops the server and starts a new one on the same port and database; faults and the journal start
    // empty again.
    void Restart();
    void Stop();

private:
    void StartOn(int port);

    engine::testing::TempFolder folder_{"zereziv-server"};
    std::filesystem::path database_;
    server::Config config_;
    server::ManualClock clock_{kStartTime};
    server::Rng rng_{7};
    std::unique_ptr<server::Server> server_;
    server::TestControl* control_ = nullptr;
    int port_ = 0;
};

} // namespace zereziv::testing
