/*
 * The harness starts a real server inside the test process and talks to it over HTTP on loopback.
 * Game requests run through Game, which adds the /game/ prefix and content type, then Post and
 * HttpClient; Login supplies the Session that the later calls send as headers. Replies are parsed
 * without exceptions, so a malformed body shows up as a failed expectation or an empty value.
 */
#include "ServerHarness.h"

#include "server/Content.h"
#include "server/Db.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zereziv::server::test {

// The server is given clock_ and rng_, which are declared before server_ and so are built before
// it and destroyed after it. Port 0 lets the system choose a free port, and Start returns the one
// chosen.
ServerHarness::ServerHarness(Config config, const std::string& db, ConnectionLimits limits)
    : server_(std::make_unique<Server>(std::move(config), Content::Load(ContentFolder()), Db::Open(db),
                                       clock_, rng_)) {
    control_ = &server_->EnableTestControl(clock_);
    port_ = server_->Start("127.0.0.1", 0, limits);
}

ServerHarness::~ServerHarness() {
    // A test may already have called Stop, so Server::Stop has to accept a second call.
    Stop();
}

void ServerHarness::Stop() {
    server_->Stop();
}

std::string ServerHarness::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

HttpReply ServerHarness::Post(const std::string& target, const std::string& body, const HeaderList& headers) {
    return HttpClient::Send("POST", Url(target), body, headers);
}

HttpReply ServerHarness::Game(const std::string& path, const std::string& body, const HeaderList& headers) {
    HeaderList all{{"Content-Type", "application/json;charset=UTF-8"}};
    all.insert(all.end(), headers.begin(), headers.end());
    // Callers write paths with a leading slash, so "/player/login" goes out as
    // "/game//player/login".
    return Post("/game/" + path, body, all);
}

HttpReply ServerHarness::Game(const std::string& path, const std::string& body, const Session& session) {
    return Game(path, body, {{"token", session.token}, {"pid", std::to_string(session.pid)}});
}

Session ServerHarness::Login(std::int32_t pid, const std::string& country) {
    nlohmann::ordered_json request = {
        {"country", country}, {"pid", pid}, {"platform", "android"}, {"channel", "Foreign_Google_Android"}};
    auto reply = Game("/player/login", request.dump());
    Session session;
    auto tree = nlohmann::json::parse(reply.body, nullptr, false);
    // EXPECT records the failure but carries on. A reply without data then yields a session with
    // pid 0 and an empty token.
    EXPECT_EQ(CodeOf(reply), 0) << reply.body;
    if (tree.is_object() && tree.contains("data")) {
        session.pid = tree["data"]["pid"].get<std::int32_t>();
        session.token = tree["data"]["token"].get<std::string>();
    }
    return session;
}

int ServerHarness::CodeOf(const HttpReply& reply) {
    auto tree = nlohmann::json::parse(reply.body, nullptr, false);
    // The order matters: contains guards the lookup by key, and the type check keeps get from
    // throwing on a code that isn't a number.
    if (!tree.is_object() || !tree.contains("code") || !tree["code"].is_number_integer()) {
        return -1;
    }
    return tree["code"].get<int>();
}

int ServerHarness::Code(const std::string& path, const std::string& body, const Session& session) {
    return CodeOf(Game(path, body, session));
}

nlohmann::json ServerHarness::Data(const std::string& path, const std::string& body, const Session& session) {
    auto reply = Game(path, body, session);
    EXPECT_EQ(CodeOf(reply), 0) << path << " " << body << ": " << reply.body;
    auto tree = nlohmann::json::parse(reply.body, nullptr, false);
    return tree.is_object() && tree.contains("data") ? tree["data"] : nlohmann::json();
}

// Sends only the pid, not the session's token. As a full login it also issues another token, which
// counts towards the player's limit of live tokens.
nlohmann::json ServerHarness::LoginData(const Session& session) {
    nlohmann::ordered_json request = {{"country", ""},
                                      {"pid", session.pid},
                                      {"platform", "android"},
                                      {"channel", "Foreign_Google_Android"}};
    auto reply = Game("/player/login", request.dump());
    auto tree = nlohmann::json::parse(reply.body, nullptr, false);
    EXPECT_EQ(CodeOf(reply), 0) << reply.body;
    return tree.is_object() && tree.contains("data") ? tree["data"] : nlohmann::json();
}

} // namespace zereziv::server::test
