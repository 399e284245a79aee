#pragma once

// The dress-up screen as a player meets it: the dress-up scene started against a real local game server,
// logged in, at the hub; the screen opened from the hub.
#include "tests/net/LoginFixture.h"

#include "core/PlayerManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "features/dressup/BodySmallItem.h"
#include "features/dressup/MainDressPanel.h"
#include "features/dressup/PanelManager.h"
#include "zereziv/BodyItem.h"
#include "zereziv/records/BigEquipTypeID.h"

#include <string>
#include <vector>

namespace dressuptest {

using zereziv::BigEquipTypeID;
using zereziv::BodySmallItem;
using zereziv::DataManager;
using zereziv::PanelType;

class DressUpFixture : public logintest::LoginFixture {
public:
    static constexpr const char* Screen = "ZezevodOvivObject/DefaultCanvas/MainDressPanel";
    static constexpr const char* Doll = "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Player";
    static constexpr const char* Strip =
        "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Static/Scroll/DownSpace/itemHorizontalPanel";
    static constexpr const char* Pages =
        "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Static/Scroll/DownSpace/VerticalScroll";

    // Plays one scenario, which ends without an error line.
    template <class Scenario> void Play(Scenario scenario) {
        scenario();
        EXPECT_EQ(test().ErrorCount(), 0u);
    }

    // Started and logged in, at the hub with the loading screen gone.
    void AtHub(std::int32_t storedPid = 0) {
        Boot(1.0f / 60.0f, storedPid);
        ASSERT_TRUE(LoggedIn());
        ASSERT_TRUE(zereziv::HttpManager::instance->startPanel);
        test().StepSeconds(0.2);
    }
    // At the hub, then the dress-up screen opened by its hub button.
    void AtDressUp(std::int32_t storedPid = 0) {
        AtHub(storedPid);
        ASSERT_TRUE(Tap(HubPath("bg/ZerezIv")));
        ASSERT_EQ(Top(), PanelType::Dress);
    }

    bool Tap(const std::string& path) {
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(path);
    }
    static std::string HubPath(const std::string& child) {
        std::string path = child;
        for (const engine::Transform* node = &Hub().transform(); node != nullptr; node = node->parent()) {
            path = node->name() + "/" + path;
        }
        return path;
    }
    static zereziv::StartPanel& Hub() { return zereziv::HttpManager::instance->startPanel.Value(); }
    static PanelType Top() { return DataManager::Instance()->PanelStack().back()->MyType(); }

    static engine::Transform& Node(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object->transform();
    }
    static engine::Transform& DollRoot() { return Node(Doll); }
    // The page of a category, "itemPanel (n)", and its tab under the strip.
    static std::string PagePath(BigEquipTypeID category);
    static std::string TabPath(BigEquipTypeID category);
    static float PageAlpha(BigEquipTypeID category) {
        return Node(PagePath(category)).gameObject().GetComponent<engine::CanvasGroup>()->alpha();
    }
    // Scrolls the tab strip so that the category's tab is in view, as a player's swipe does.
    static void ScrollToTab(BigEquipTypeID category);
    // Switches a tab on with a tap, scrolled into view first.
    void ChooseTab(BigEquipTypeID category) {
        ScrollToTab(category);
        ASSERT_TRUE(Tap(TabPath(category)));
    }

    // The cells of a category's page in one of its lists, in order.
    static std::vector<BodySmallItem*> Cells(BigEquipTypeID category, bool freeList = true);
    static std::string CellPath(const BodySmallItem& cell);
    // The record ids of the main doll's layers, in order.
    static std::vector<int> LayerIds();
    static int LayerId(const std::string& layer) {
        return Node(std::string(Doll) + "/" + layer).gameObject().GetComponent<zereziv::BodyItem>()->myJsonObject->zerezivID;
    }
};

} // namespace dressuptest
