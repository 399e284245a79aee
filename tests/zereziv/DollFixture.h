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
#include "core/PlayerManager.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Color32.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/HexColor.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "net/Login.h"
#include "server/FaultRule.h"
#include "tests/support/GameSession.h"
#include "tests/support/LocalGameServer.h"
#include "zereziv/BGCtr.h"
#include "zereziv/BodyItem.h"
#include "zereziv/records/BodyJsonObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace dolltest {

// Which doll a check looks at: the dress-up scene's own or a copy of it.
enum class Doll { Main, Copy };

// Not checked.
constexpr int kNone = -1;

// What one layer shows: its record, its picture and its drawing order.
struct Shown {
    Doll doll;
    const char* layer;
    int id;
    std::string picture;
    int order;
};

// A tintable layer's overlays: their pictures (empty: none), their orders and the tint code whose colour the
// white overlay has (kNone: not checked).
struct Overlays {
    Doll doll;
    const char* layer;
    std::string white;
    std::string line;
    int whiteOrder;
    int lineOrder;
    int colour;
};

// The dress-up scene "Start" on the real resources, with a local game server whose login never answers, so
// that the doll stays as the scene and the test make it. Copies of the doll are made from the live doll with
// their tint controllers marked as a copy's, as the scenes of the doll copies are.
class DollFixture : public ::testing::Test {
public:
    // Frames the table load may take at most.
    static constexpr int kLoadFrames = 600;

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
        if (server_) {
            server_->control().ReleaseHangs();
        }
        test_ = nullptr;
        session_.reset();
        server_.reset();
        DropManagers();
    }

    void Boot() {
        zereziv::LoadInternetState::IsLoadingEnd = false;
        server_ = std::make_unique<zereziv::testing::LocalGameServer>();
        server_->control().AddRule(zereziv::server::FaultRule::FromJson(
            nlohmann::ordered_json::parse(R"({"path": "/player/login", "times": 0, "action": "hang"})")));
        auto options = zereziv::testing::GameSession::GameOptions();
        options.application.serverUrl = server_->BaseUrl();
        session_ = std::make_unique<zereziv::testing::GameSession>(options);
        test_ = &session_->test();
        bool loaded = false;
        const zereziv::CallBackToken token;
        const zereziv::CallBack<> listener(token, [&loaded] { loaded = true; });
        zereziv::EventCenter::AddListener(zereziv::EventType::DataLoaded, listener);
        test_->world().LoadScene("Start");
        for (int frame = 0; frame < kLoadFrames && !loaded; ++frame) {
            test_->Step();
        }
        zereziv::EventCenter::RemoveListener(zereziv::EventType::DataLoaded, listener);
        ASSERT_TRUE(loaded) << "the tables are loaded";
        ASSERT_TRUE(zereziv::PlayerManager::Instance);
    }

    engine::testing::TestWorld& test() { return *test_; }
    engine::World& world() { return test_->world(); }
    std::size_t Logged(const std::string& text) const { return test_->CountLog(text); }

    // The main doll's root, or the copy made last.
    engine::Transform& Root(Doll doll) {
        if (doll == Doll::Copy) {
            return copy_.Value();
        }
        return zereziv::PlayerManager::Instance->PlayerTransform.Value();
    }
    // A layer by name, by child index ("#4") or the last child ("#last").
    engine::Transform& Layer(Doll doll, const std::string& name) {
        engine::Transform& root = Root(doll);
        engine::Transform* layer = nullptr;
        if (name == "#last") {
            layer = &root.GetChild(root.childCount() - 1);
        } else if (name.starts_with("#")) {
            layer = &root.GetChild(std::stoul(name.substr(1)));
        } else {
            layer = root.Find(name);
        }
        if (layer == nullptr) {
            throw std::runtime_error("the doll has no layer " + name);
        }
        return *layer;
    }
    zereziv::BodyItem& Item(Doll doll, const std::string& name) {
        return *Layer(doll, name).gameObject().GetComponent<zereziv::BodyItem>();
    }
    engine::SpriteRenderer& Own(Doll doll, const std::string& name) {
        return *Layer(doll, name).gameObject().GetComponent<engine::SpriteRenderer>();
    }
    engine::SpriteRenderer& White(Doll doll, const std::string& name) {
        return *Layer(doll, name).GetChild(0).gameObject().GetComponent<engine::SpriteRenderer>();
    }
    engine::SpriteRenderer& Line(Doll doll, const std::string& name) {
        return *Layer(doll, name).GetChild(1).gameObject().GetComponent<engine::SpriteRenderer>();
    }

    void Expect(const Shown& s) {
        SCOPED_TRACE(s.layer);
        EXPECT_EQ(Item(s.doll, s.layer).myJsonObject->zerezivID, s.id);
        EXPECT_EQ(PathOf(Own(s.doll, s.layer).sprite), s.picture);
        EXPECT_EQ(Own(s.doll, s.layer).sortingOrder(), s.order);
    }
    void Expect(const Overlays& o) {
        SCOPED_TRACE(o.layer);
        EXPECT_EQ(PathOf(White(o.doll, o.layer).sprite), o.white);
        EXPECT_EQ(PathOf(Line(o.doll, o.layer).sprite), o.line);
        EXPECT_EQ(White(o.doll, o.layer).sortingOrder(), o.whiteOrder);
        EXPECT_EQ(Line(o.doll, o.layer).sortingOrder(), o.lineOrder);
        if (o.colour != kNone) {
            EXPECT_EQ(White(o.doll, o.layer).color, Colour(o.colour));
        }
    }

    // The shared row of the outfit table.
    static std::shared_ptr<zereziv::BodyJsonObject> Row(int id) {
        return zereziv::DataManager::Instance()->BodyJson().at(id);
    }
    // Puts table item id on a doll, as the item cells and the doll builder do.
    void Put(int id, Doll doll) {
        zereziv::EventManager::Instance()->CreateBodyItemAtTransform(Row(id), &Root(doll),
                                                                     doll == Doll::Copy);
    }

    // A copy of the main doll as it is now, under the dress-up canvas, with a copy's tint controllers.
    engine::Transform& MakeCopy() {
        const auto& doll = zereziv::PlayerManager::Instance->PlayerTransform.Value();
        nlohmann::json description = engine::DescribeObject(doll.gameObject());
        MarkCopy(description);
        const engine::Template source("doll copy", description);
        engine::GameObject* made = engine::Instantiate(&source, doll.parent());
        copy_ = &made->transform();
        return made->transform();
    }

    // The resource path of a sprite; empty for none.
    std::string PathOf(const std::shared_ptr<engine::Sprite>& sprite) const {
        const std::string* path = sprite ? test_->world().resources().PathOf(sprite.get()) : nullptr;
        return path != nullptr ? *path : std::string();
    }
    // The colour of a tint code as the colour table gives it.
    static engine::Color Colour(int code) {
        const auto parsed =
            engine::TryParseHexColor("#" + zereziv::DataManager::Instance()->ColorData().at(code).colorLabel);
        return engine::Color32(parsed->r, parsed->g, parsed->b, parsed->a);
    }
    static std::string Outfit(int id, const char* kind) {
        return "SoureImage/store_zereziv_thumb/" + std::to_string(id) + kind;
    }

    static void DropManagers() { zereziv::testing::DropManagers(); }

private:
    static void MarkCopy(nlohmann::json& object) {
        for (auto& component : object["components"]) {
            if (component["type"] == "BodyColorCtr") {
                component["fields"]["isClone"] = true;
            }
        }
        for (auto& child : object["children"]) {
            MarkCopy(child);
        }
    }

    std::unique_ptr<zereziv::testing::LocalGameServer> server_;
    std::unique_ptr<zereziv::testing::GameSession> session_;
    engine::testing::TestWorld* test_ = nullptr;
    engine::Ref<engine::Transform> copy_;
};

// Names a parameterised case after its table row.
struct CaseName {
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

} // namespace dolltest
