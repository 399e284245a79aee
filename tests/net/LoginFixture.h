#pragma once

#include "core/AssetsManager.h"
#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "core/CoreComponents.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/KorvuSdk.h"
#include "core/LoadInternetState.h"
#include "core/ObjectPool.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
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
#include "net/LoginComponents.h"
#include "net/LostPanel.h"
#include "net/NetComponents.h"
#include "server/FaultRule.h"
#include "tests/support/LocalGameServer.h"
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
        zereziv::RegisterCoreComponents(registry);
        zereziv::RegisterNetComponents(registry);
        zereziv::RegisterLoginComponents(registry);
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
    engine::testing::TestWorld& MakeWorld(float frameSeconds = 1.0f / 60.0f, std::int32_t storedPid = 0) {
        CloseWorld();
        DropManagers();
        zereziv::LoadInternetState::IsLoadingEnd = false;
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_RESOURCES_DIR;
        options.extraResourceRoots.push_back(ZZ_TEST_DATA_DIR);
        options.buildScenes = BuildScenes();
        options.frameSeconds = frameSeconds;
        options.application.serverUrl = server().BaseUrl();
        test_ = std::make_unique<engine::testing::TestWorld>(options);
#ifdef ZZ_ART_OVERLAY_DIR
        test_->world().resources().AddRoot(ZZ_ART_OVERLAY_DIR);
#endif
        devices_ = std::make_unique<engine::device::DeviceServices>(
            engine::device::RuntimeDeviceSettings(test_->runtime()));
        zereziv::KorvuSdk::Bind(devices_->android(), devices_->android().PlayerClass());
        zereziv::SmallTools::BindAndroid(devices_->android());
        zereziv::Login::BindSocialNetwork(&devices_->social());
        test_->world().AddPhaseHook(engine::FramePhase::Input, [this] { devices_->Deliver(); });
        test_->runtime().SetUrlOpener([this](const std::string& url) { devices_->browser().OpenUrl(url); });
        if (storedPid != 0) {
            engine::PlayerPrefs::SetInt("pid", storedPid);
        }
        return *test_;
    }

    // The dress-up scene as the player starts it.
    void Boot(float frameSeconds = 1.0f / 60.0f, std::int32_t storedPid = 0) {
        MakeWorld(frameSeconds, storedPid);
        test_->world().LoadScene("Start");
        test_->Step();
    }

    // The scene nodes the account panel needs ("ZezevodOvivObject/DefaultCanvas" and ".../Before", each with
    // its dimming mask), then the shared object, whose client builds the hub and the account panel. No tables
    // are loaded.
    void Bare() {
        MakeWorld();
        auto& world = test_->world();
        auto& root = world.CreateObject("ZezevodOvivObject");
        for (const char* name : {"DefaultCanvas", "Before"}) {
            auto& canvas = world.CreateObject(name, std::make_unique<engine::RectTransform>());
            canvas.transform().SetParent(&root.transform(), false);
            auto& mask = world.CreateObject("mask", std::make_unique<engine::RectTransform>());
            mask.transform().SetParent(&canvas.transform(), false);
            mask.AddComponent<engine::Image>().SetEnabled(false);
        }
        ASSERT_NE(engine::Instantiate(std::string_view("Prefabs/Common")), nullptr);
        ASSERT_TRUE(zereziv::SmallTools::_instance);
        zereziv::SmallTools::_instance->InsTips(Before());
        test_->Step();
    }

    void CloseWorld() {
        // The stand-ins post into the world: the world goes first, then the stand-ins and their bindings.
        test_.reset();
        zereziv::Login::BindSocialNetwork(nullptr);
        zereziv::SmallTools::UnbindAndroid();
        zereziv::KorvuSdk::Unbind();
        devices_.reset();
    }

    static void DropManagers() {
        zereziv::DataManager::SetInstance(nullptr);
        zereziv::PanelController::SetInstance(nullptr);
        zereziv::EventManager::SetInstance(nullptr);
        zereziv::FireBasemgr::SetInstance(nullptr);
        zereziv::AssetsManager::SetInstance(nullptr);
        zereziv::ObjectPool::SetInstance(nullptr);
    }

    static std::vector<std::string> BuildScenes() {
        std::vector<std::string> scenes;
        const auto text = engine::File::ReadAllText(
            (std::filesystem::path(ZZ_RESOURCES_DIR) / "Settings" / "build.json").string());
        if (text) {
            const auto document = nlohmann::json::parse(*text);
            for (const auto& name : document["scenes"]) {
                scenes.push_back(name.get<std::string>());
            }
        }
        return scenes;
    }

    engine::testing::TestWorld& test() {
        return *test_;
    }
    engine::World& world() {
        return test_->world();
    }
    engine::device::DeviceServices& devices() {
        return *devices_;
    }
    HttpManager& http() {
        return HttpManager::instance.Value();
    }
    engine::Transform& Before() {
        return engine::GameObject::Find(zereziv::Login::BeforePath)->transform();
    }
    // The hub the client built under "DefaultCanvas".
    zereziv::StartPanel& Hub() {
        return http().startPanel.Value();
    }
    // The hub's object goes, as with its scene: the client is left without a hub.
    void DropHub() {
        ASSERT_TRUE(http().startPanel);
        world().Destroy(http().startPanel->gameObject());
        test_->Step();
        ASSERT_FALSE(http().startPanel);
    }

    // The registered panel of that type, or nullptr.
    template <class T> static T* Registered(PanelType type) {
        auto& panels = zereziv::DataManager::Instance()->PanelDic();
        const auto found = panels.find(type);
        return found != panels.end() ? dynamic_cast<T*>(found->second.Get()) : nullptr;
    }
    static zereziv::Login* AccountPanel() {
        return Registered<zereziv::Login>(PanelType::Login);
    }
    static zereziv::LostPanel* LostDialog() {
        return Registered<zereziv::LostPanel>(PanelType::Lost);
    }
    static bool LostShown() {
        auto* lost = LostDialog();
        return lost != nullptr && lost->gameObject().activeInHierarchy();
    }
    static bool LoadingScreenUp() {
        return engine::GameObject::FindWithTag(HttpManager::LoadingPanelTag) != nullptr;
    }

    // Runs frames, without moving game time, until done holds; false after a few real seconds.
    bool RunUntil(const std::function<bool()>& done) {
        return zereziv::testing::RunFramesUntil(*test_, done);
    }
    // Until the loading screen has gone after the login.
    bool LoggedIn() {
        return RunUntil(
            [] { return HttpManager::instance && HttpManager::instance->token && !LoadingScreenUp(); });
    }

    std::size_t Logged(const std::string& text) const {
        return test_->CountLog(text);
    }
    // The text of the toast holder.
    static std::string Toast() {
        return zereziv::SmallTools::_instance->tip->text;
    }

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
    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::device::DeviceServices> devices_;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace logintest
