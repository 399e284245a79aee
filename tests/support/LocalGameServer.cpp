/*
 * Runs the game server inside the test process and reads back what it journalled. The folder,
 * clock and random generator belong to this class, so StartOn can build one server after another
 * on the same database while time carries on.
 */
#include "tests/support/LocalGameServer.h"

#include "server/Content.h"
#include "server/Db.h"

namespace zereziv::testing {

LocalGameServer::LocalGameServer(server::Config config)
    : database_(folder_.path() / "server.db"), config_(std::move(config)) {
    StartOn(0);
}

LocalGameServer::~LocalGameServer() {
    Stop();
}

void LocalGameServer::StartOn(int port) {
    server_ = std::make_unique<server::Server>(config_, server::Content::Load(ZZ_RESOURCES_DIR),
                                               server::Db::Open(database_.string()), clock_, rng_);
    // Test control is on before the port opens, so no request comes in ahead of it.
    control_ = &server_->EnableTestControl(clock_);
    port_ = server_->Start("127.0.0.1", port);
}

std::string LocalGameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/game/";
}

std::vector<server::Journal::Entry> LocalGameServer::Entries(std::string_view kind,
                                                             std::string_view path) const {
    std::vector<server::Journal::Entry> found;
    for (auto& entry : server_->journal().Entries()) {
        if (entry.kind == kind && entry.path == path) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

std::string LocalGameServer::JournalText() const {
    std::string text = server_->journal().Text();
    for (const auto& entry : server_->journal().Entries()) {
        text += entry.headers + "\n" + entry.body + "\n" + entry.reply + "\n";
    }
    for (const auto& line : server_->log().Lines()) {
        text += line + "\n";
    }
    return text;
}

void LocalGameServer::Restart() {
    // Reusing the port number instead of 0 keeps a BaseUrl() handed out earlier valid.
    const int port = port_;
    Stop();
    // The old server has to go first: StartOn opens the database for the new one before its
    // assignment would destroy the old. Fetch control(), journal() and log() again after a
    // restart.
    server_.reset();
    StartOn(port);
}

void LocalGameServer::Stop() {
    if (server_) {
        server_->Stop();
    }
}

} // namespace zereziv::testing
