#pragma once

#include "app/GameComponents.h"
#include "core/CallBackToken.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventManager.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/HttpManager.h"
#include "net/messages/BackMsgLogin.h"
#include "net/messages/SendMsgAccount.h"
#include "server/FaultRule.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunFrames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::HttpManager;

// What the event centre broadcast, in order: "<Type> <text>" for replies, "AdsRewardError <Type> <text>"
// and "RequestError <text>" for failures.
class EventLog {
public:
    explicit EventLog(std::vector<EventType> replies) : replies_(std::move(replies)) {
        for (EventType type : replies_) {
            EventCenter::AddListener<std::string>(type, Reply(type));
        }
        EventCenter::AddListener<EventType, std::string>(EventType::AdsRewardError, AdsError());
        EventCenter::AddListener<std::string>(EventType::RequestError, RequestError());
    }
    ~EventLog() {
        for (EventType type : replies_) {
            EventCenter::RemoveListener<std::string>(type, Reply(type));
        }
        EventCenter::RemoveListener<EventType, std::string>(EventType::AdsRewardError, AdsError());
        EventCenter::RemoveListener<std::string>(EventType::RequestError, RequestError());
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    // The text of the last broadcast reply of that type; empty when there was none.
    std::string LastReply(EventType type) const {
        const std::string prefix = engine::EnumToString(type) + " ";
        for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
            if (line->starts_with(prefix)) {
                return line->substr(prefix.size());
            }
        }
        return {};
    }
    std::size_t Count(const std::string& prefix) const {
        std::size_t count = 0;
        for (const auto& line : lines_) {
            count += line.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }
    void Clear() { lines_.clear(); }

private:
    zereziv::CallBack<std::string> Reply(EventType type) {
        return {replyTokens_[static_cast<std::size_t>(type)], [this, type](const std::string& text) {
                    lines_.push_back(engine::EnumToString(type) + " " + text);
                }};
    }
    zereziv::CallBack<EventType, std::string> AdsError() {
        return {adsToken_, [this](const EventType& type, const std::string& text) {
                    lines_.push_back("AdsRewardError " + engine::EnumToString(type) + " " + text);
                }};
    }
    zereziv::CallBack<std::string> RequestError() {
        return {requestToken_, [this](const std::string& text) { lines_.push_back("RequestError " + text); }};
    }

    std::vector<EventType> replies_;
    std::vector<std::string> lines_;
    // One token for every event type, however many the enum comes to hold.
    static constexpr std::size_t kEventTypes = [] {
        std::size_t count = 0;
        for (const auto& entry : ZzEnumNameTable(zereziv::EventType{})) {
            count = std::max(count, static_cast<std::size_t>(entry.value) + 1);
        }
        return count;
    }();
    zereziv::CallBackToken replyTokens_[kEventTypes];
    zereziv::CallBackToken adsToken_;
    zereziv::CallBackToken requestToken_;
};

// The texts the client shows, as the fixture's tables hold them.
inline constexpr const char* kSlow = "The network is slow.";
inline constexpr const char* kTimedOut = "Connection timed out.";
inline constexpr const char* kTooFast = "You are tapping too fast.";

// A headless game connected to a local game server on loopback, with the shared object "Common(Clone)"
// made from its template and a toast holder. Texts the client shows come from a small table.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        DropManagers();
        server_ = std::make_unique<zereziv::testing::LocalGameServer>();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_RESOURCES_DIR;
        options.application.serverUrl = server_->BaseUrl();
        test_ = std::make_unique<engine::testing::TestWorld>(options);
#ifdef ZZ_ART_OVERLAY_DIR
        test_->world().resources().AddRoot(ZZ_ART_OVERLAY_DIR);
#endif
        auto& data = *zereziv::DataManager::Instance();
        data.languageDic[50062] = kSlow;
        data.languageDic[50063] = kTimedOut;
        data.codeStatusDic[998] = kTooFast;
        common_ = engine::Instantiate(std::string_view("Prefabs/Common"));
        ASSERT_NE(common_, nullptr);
        auto& canvas = test_->world().CreateObject("Before", std::make_unique<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        ASSERT_TRUE(zereziv::SmallTools::_instance);
        zereziv::SmallTools::_instance->InsTips(canvas.transform());
        test_->Step();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        test_.reset();
        server_.reset();
        DropManagers();
    }

    static void DropManagers() {
        zereziv::testing::DropManagers();
    }

    engine::testing::TestWorld& test() {
        return *test_;
    }
    zereziv::testing::LocalGameServer& server() {
        return *server_;
    }
    HttpManager& http() {
        return HttpManager::instance.Value();
    }

    // The text of the toast holder; empty while no toast was shown.
    std::string Toast() {
        return zereziv::SmallTools::_instance->tip->text;
    }

    // Runs frames, without moving game time, until every request has completed.
    bool Settle() {
        return zereziv::testing::RunFramesUntil(test(), [this] { return http().RequestsInFlight() == 0; });
    }
    // Runs frames until the server has journalled this many requests of the path.
    bool ServerSaw(const std::string& path, std::size_t count) {
        return zereziv::testing::RunFramesUntil(test(), [&] { return server().RequestCount(path) >= count; });
    }

    // Runs frames until a fault rule has met a request of the path at the server.
    bool ServerHolds(const std::string& path) {
        return zereziv::testing::RunFramesUntil(test(),
                                                [&] { return !server().Entries("fault", path).empty(); });
    }

    // A guest login as the game sends it; stores the token and the player id of the reply, then lets the
    // rate window of the send pass.
    zereziv::BackMsg::Login::Data LogIn() {
        EventLog log({EventType::Login});
        zereziv::SendMsg::Login login;
        login.country = "France";
        login.platform = "android";
        login.channel = "Foreign_Google_Android";
        http().Send(EventType::Login, login, false, false);
        EXPECT_TRUE(Settle());
        auto reply = engine::json::FromJson<zereziv::BackMsg::Login>(log.LastReply(EventType::Login));
        EXPECT_TRUE(reply) << reply.Error();
        if (!reply || !reply.Value().data) {
            return {};
        }
        http().token = reply.Value().data->token;
        http().pid = std::to_string(reply.Value().data->pid);
        test().StepSeconds(2 * http().rateTime);
        return *reply.Value().data;
    }

    // A fault rule of the server's test control, as JSON: {"path": "/player/sign", "action": "hang"}.
    void AddRule(const std::string& rule) {
        server().control().AddRule(zereziv::server::FaultRule::FromJson(nlohmann::ordered_json::parse(rule)));
    }

    // Makes an object tagged as the loading screen.
    void ShowLoadingPanel() {
        auto& panel = test().world().CreateObject("loadingPanel");
        panel.SetTag(HttpManager::LoadingPanelTag);
    }

private:
    std::unique_ptr<zereziv::testing::LocalGameServer> server_;
    std::unique_ptr<engine::testing::TestWorld> test_;
    engine::GameObject* common_ = nullptr;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace nettest
