#pragma once

#include "app/GameComponents.h"
#include "core/AssetsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/LoadInternetState.h"
#include "core/ObjectPool.h"
#include "core/PanelBase.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/StartPanel.h"
#include "merge/core/Qam_DataManager.h"
#include "net/HttpManager.h"
#include "net/Login.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/RunFrames.h"
#include "zereziv/CreateBody.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace hubtest {

using zereziv::PanelType;
using zereziv::StartPanel;

// A panel of the stack that only counts how the stack treats it; the hub's neighbours that are not built yet
// stand in through it with their own types and flags.
class CountingPanel : public zereziv::PanelBase {
public:
    PanelType type = PanelType::Dress;
    bool openChangePre = true;
    bool closeChangePre = true;
    int shown = 0;
    int hidden = 0;

    bool OpenChangePre() const override { return openChangePre; }
    bool CloseChangePre() const override { return closeChangePre; }
    PanelType MyType() const override { return type; }
    void OnPanelCreated() override {}
    void ON_OnPanelEnterFromPre() override { ++shown; }
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override {}
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override { ++hidden; }
};

struct WorldSettings {
    float frameSeconds = 0.25f;
    // A tablet reports a low density for its size.
    float dpi = 420.0f;
};

// A game on the real resources and the phone's stand-ins. Hub() builds the hub from its template under a
// canvas of its own, beside a room editor stand-in, without the rest of the scene; Boot() plays the dress-up
// scene "Start" as the player starts it, logging in to a local game server on loopback.
class HubFixture : public ::testing::Test {
public:
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        DropManagers();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        CloseWorld();
        server_.reset();
        DropManagers();
    }

    zereziv::testing::LocalGameServer& server() {
        if (!server_) {
            server_ = std::make_unique<zereziv::testing::LocalGameServer>();
        }
        return *server_;
    }

    engine::testing::TestWorld& MakeWorld(const WorldSettings& settings = {}) {
        CloseWorld();
        DropManagers();
        auto options = zereziv::testing::GameSession::GameOptions();
        options.frameSeconds = settings.frameSeconds;
        options.application.serverUrl = server().BaseUrl();
        options.application.systemLanguage = "English";
        options.application.dpi = settings.dpi;
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        test_ = &session_->test();
        pointer_ =
            std::make_unique<engine::PointerInjector>(test_->runtime().input(), [this] { test_->Step(); });
        return *test_;
    }

    // The hub made from its template under an overlay canvas "ZezevodOvivObject/DefaultCanvas" that also
    // holds the dimming mask and a "RoomPanel" (parked high above); after one frame, in which its first frame
    // runs.
    StartPanel& Hub(const WorldSettings& settings = {}) {
        MakeWorld(settings);
        StartPanel& made = BuildHub();
        test_->Step();
        return made;
    }
    // The same in the world made already, before its first frame.
    StartPanel& BuildHub() {
        auto& world = test_->world();
        auto& root = world.CreateObject("ZezevodOvivObject");
        auto& canvas = world.CreateObject("DefaultCanvas", std::make_unique<engine::RectTransform>());
        canvas.transform().SetParent(&root.transform(), false);
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.referenceResolution = engine::Vector2(1080.0f, 1920.0f);
        for (const char* name : {"mask", "RoomPanel"}) {
            auto& child = world.CreateObject(name, std::make_unique<engine::RectTransform>());
            child.transform().SetParent(&canvas.transform(), false);
        }
        roomPanel_ = &canvas.transform().Find("RoomPanel")->gameObject();
        roomPanel_->transform().SetPosition(engine::Vector3(0.0f, 5000.0f, 0.0f));
        engine::GameObject* made =
            engine::Instantiate(std::string_view("Prefabs/StartPanel"), &canvas.transform());
        hub_ = made != nullptr ? made->GetComponent<StartPanel>() : nullptr;
        if (hub_ == nullptr) {
            throw std::runtime_error("no hub from the template");
        }
        return hub_.Value();
    }

    // The dress-up scene as the player starts it, until the loading screen has gone after the login.
    StartPanel& Boot(const WorldSettings& settings = {}) {
        MakeWorld(settings);
        test_->world().LoadScene("Start");
        test_->Step();
        EXPECT_TRUE(LoggedIn());
        hub_ = zereziv::HttpManager::instance ? zereziv::HttpManager::instance->startPanel.Get() : nullptr;
        if (hub_ == nullptr) {
            throw std::runtime_error("no hub after the login");
        }
        return hub_.Value();
    }

    bool LoggedIn() { return RunUntil(zereziv::testing::LoggedIn); }

    // Runs frames, without moving game time, until done holds; false after a few real seconds.
    bool RunUntil(const std::function<bool()>& done) {
        return zereziv::testing::RunFramesUntil(*test_, done);
    }

    // A panel of that type and those flags, registered with the stack.
    CountingPanel& Panel(PanelType type, bool openChangePre, bool closeChangePre) {
        auto& object = test_->world().CreateObject("panel " + engine::EnumToString(type));
        auto& panel = object.AddComponent<CountingPanel>();
        panel.type = type;
        panel.openChangePre = openChangePre;
        panel.closeChangePre = closeChangePre;
        zereziv::PanelController::Instance()->PanelInit(type, &panel);
        return panel;
    }

    // The hub's child at path; a test failure when it is missing.
    engine::GameObject& Node(const std::string& path) {
        engine::Transform* child = hub_ ? hub_->transform().Find(path) : nullptr;
        if (child == nullptr) {
            ADD_FAILURE() << "the hub has no " << path;
            throw std::runtime_error("no " + path);
        }
        return child->gameObject();
    }
    template <class T> T& NodeOf(const std::string& path) {
        T* component = Node(path).GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << path << " has no component of the expected kind";
            throw std::runtime_error("no component on " + path);
        }
        return *component;
    }
    // A tap on the hub's child at path, through the pointer and the event system.
    bool Tap(const std::string& path) {
        const auto point = engine::PointerInjector::ScreenPointOf(Node(path));
        if (!point) {
            return false;
        }
        pointer_->Tap(*point);
        return true;
    }
    bool TapObject(const std::string& globalPath) { return pointer_->TapObject(globalPath); }
    engine::PointerInjector& pointer() { return *pointer_; }

    static std::vector<engine::Ref<zereziv::PanelBase>>& Stack() {
        return zereziv::DataManager::Instance()->PanelStack();
    }
    static engine::Vector2 Anchored(const engine::GameObject& object) {
        return dynamic_cast<const engine::RectTransform&>(object.transform()).anchoredPosition();
    }

    static void DropManagers() { zereziv::testing::DropManagers(); }

    engine::testing::TestWorld& test() { return *test_; }
    engine::device::DeviceServices& devices() { return session_->devices(); }
    engine::World& world() { return test_->world(); }
    StartPanel& hub() { return hub_.Value(); }
    engine::GameObject& roomPanel() { return *roomPanel_; }

private:
    void CloseWorld() {
        pointer_.reset();
        test_ = nullptr;
        session_.reset();
    }

    std::unique_ptr<zereziv::testing::LocalGameServer> server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
    engine::testing::TestWorld* test_ = nullptr;
    std::unique_ptr<engine::PointerInjector> pointer_;
    engine::Ref<StartPanel> hub_;
    engine::GameObject* roomPanel_ = nullptr;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace hubtest
