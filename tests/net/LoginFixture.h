#pragma once

#include "app/GameComponents.h"
#include "core/AssetsManager.h"
#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/LoadInternetState.h"
#include "core/ObjectPool.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "net/Login.h"
#include "net/LostPanel.h"
#include "server/FaultRule.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/PanelHolders.h"
#include "tests/support/RunFrames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace logintest {

using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::HttpManager;
using zereziv::PanelType;

// Counts the broadcasts of one event without arguments.
class EventCount {
public:
    explicit EventCount(EventType type) : type_(type) { EventCenter::AddListener(type_, Listener()); }
    ~EventCount() { EventCenter::RemoveListener(type_, Listener()); }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;

    int count() const { return count_; }

private:
    zereziv::CallBack<> Listener() {
        return {token_, [this] { ++count_; }};
    }

    EventType type_;
    int count_ = 0;
    zereziv::CallBackToken token_;
};

// A game on the real resources with the phone's stand-ins, talking to a local game server on loopback.
// Boot plays the dress-up scene "Start" as the player starts it; Bare builds only the scene nodes the
// account panel needs and the shared object, whose client builds the hub and the account panel there, so
// that the login's handlers can be fed replies directly.
class LoginFixture : public ::testing::Test {
public:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        zereziv::RegisterGameComponents(registry);
        DropManagers();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        if (server_) {
            server_->control().ReleaseHangs();
        }
        CloseWorld();
        server_.reset();
        DropManagers();
    }

    zereziv::testing::LocalGameServer& server() {
        if (!server_) {
            server_ = std::make_unique<zereziv::testing::LocalGameServer>(serverConfig_);
        }
        return *server_;
    }
    void ServerConfig(zereziv::server::Config config) { serverConfig_ = std::move(config); }

    // A fresh headless game; the stored preferences start empty unless given.
    // With wallPacedTimeouts the server link waits in wall time, as in a headless run of the game.
    engine::testing::TestWorld& MakeWorld(float frameSeconds = 1.0f / 60.0f, std::int32_t storedPid = 0,
                                          bool wallPacedTimeouts = false) {
        CloseWorld();
        DropManagers();
        auto options = zereziv::testing::GameSession::GameOptions();
        options.extraResourceRoots.insert(options.extraResourceRoots.begin(), ZZ_TEST_DATA_DIR);
        options.frameSeconds = frameSeconds;
        options.wallPacedTimeouts = wallPacedTimeouts;
        options.application.serverUrl = server().BaseUrl();
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        if (storedPid != 0) {
            engine::PlayerPrefs::SetInt("pid", storedPid);
        }
        return session_->test();
    }

    // The dress-up scene as the player starts it.
    void Boot(float frameSeconds = 1.0f / 60.0f, std::int32_t storedPid = 0, bool wallPacedTimeouts = false) {
        MakeWorld(frameSeconds, storedPid, wallPacedTimeouts);
        world().LoadScene("Start");
        test().Step();
    }

    // The scene nodes the account panel needs ("ZezevodOvivObject/DefaultCanvas" and ".../Before", each with
    // its dimming mask), then the shared object, whose client builds the hub and the account panel. No tables
    // are loaded.
    void Bare() {
        MakeWorld();
        zereziv::testing::MakePanelHolders(world());
        ASSERT_NE(engine::Instantiate(std::string_view("Prefabs/Common")), nullptr);
        ASSERT_TRUE(zereziv::SmallTools::_instance);
        zereziv::SmallTools::_instance->InsTips(Before());
        test().Step();
    }

    void CloseWorld() { session_.reset(); }

    static void DropManagers() { zereziv::testing::DropManagers(); }

    engine::testing::TestWorld& test() { return session_->test(); }
    engine::World& world() { return session_->test().world(); }
    engine::device::DeviceServices& devices() { return session_->devices(); }
    HttpManager& http() { return HttpManager::instance.Value(); }
    engine::Transform& Before() { return engine::GameObject::Find(zereziv::Login::BeforePath)->transform(); }
    // The hub the client built under "DefaultCanvas".
    zereziv::StartPanel& Hub() { return http().startPanel.Value(); }
    // The hub's object goes, as with its scene: the client is left without a hub.
    void DropHub() {
        ASSERT_TRUE(http().startPanel);
        world().Destroy(http().startPanel->gameObject());
        test().Step();
        ASSERT_FALSE(http().startPanel);
    }

    // The registered panel of that type, or nullptr.
    template <class T> static T* Registered(PanelType type) {
        auto& panels = zereziv::DataManager::Instance()->PanelDic();
        const auto found = panels.find(type);
        return found != panels.end() ? dynamic_cast<T*>(found->second.Get()) : nullptr;
    }
    static zereziv::Login* AccountPanel() { return Registered<zereziv::Login>(PanelType::Login); }
    static zereziv::LostPanel* LostDialog() { return Registered<zereziv::LostPanel>(PanelType::Lost); }
    static bool LostShown() {
        auto* lost = LostDialog();
        return lost != nullptr && lost->gameObject().activeInHierarchy();
    }
    static bool LoadingScreenUp() {
        return engine::GameObject::FindWithTag(HttpManager::LoadingPanelTag) != nullptr;
    }

    // Runs frames, without moving game time, until done holds; false after a few real seconds.
    bool RunUntil(const std::function<bool()>& done) {
        return zereziv::testing::RunFramesUntil(test(), done);
    }
    // Until the loading screen has gone after the login.
    bool LoggedIn() { return RunUntil(zereziv::testing::LoggedIn); }

    std::size_t Logged(const std::string& text) const { return session_->test().CountLog(text); }
    // The text of the toast holder.
    static std::string Toast() { return zereziv::SmallTools::_instance->tip->text; }

    void AddRule(const std::string& rule) {
        server().control().AddRule(zereziv::server::FaultRule::FromJson(nlohmann::ordered_json::parse(rule)));
    }

    // A successful login reply of a returning player; fields of data are replaced by those given.
    static std::string LoginReply(const nlohmann::json& data = nlohmann::json::object()) {
        nlohmann::json reply = {{"code", 0},
                                {"data",
                                 {{"name", "Ann"},
                                  {"avatar", "head_02"},
                                  {"token", "tok-en"},
                                  {"country", "France"},
                                  {"diamond", 50},
                                  {"gold", 1000},
                                  {"guide", 1},
                                  {"pid", 4242},
                                  {"piece", ""},
                                  {"role", nlohmann::json::array()},
                                  {"room", nlohmann::json::array()},
                                  {"sign", 10},
                                  {"suit", ""},
                                  {"notice", ""},
                                  {"ticket", 10},
                                  {"recharge", 1},
                                  {"lookCount", 20},
                                  {"firstSign", 0}}}};
        reply["data"].update(data);
        return reply.dump();
    }

    // The data of the last login reply the server sent, as it sent it (the token hidden).
    nlohmann::json LastLoginReply() {
        const auto logins = server().Requests("/player/login");
        if (logins.empty()) {
            return {};
        }
        return nlohmann::json::parse(logins.back().reply, nullptr, false)["data"];
    }

private:
    zereziv::server::Config serverConfig_;
    std::unique_ptr<zereziv::testing::LocalGameServer> server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace logintest
