#pragma once

#include "tests/features/shop/ShopFixture.h"

#include "core/AwardPanel.h"
#include "core/EventManager.h"
#include "core/PlayerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "features/StartPanel.h"
#include "features/shop/PayController.h"
#include "features/shop/ShopPanel.h"
#include "features/shop/SuitItem.h"
#include "net/HttpManager.h"

#include <gtest/gtest.h>

#include <string>

namespace shoptest {

// The suit shop opened from the hub, with the player's totals set on the server and in the game alike.
class ShopSession : public ShopFixture {
public:
    static constexpr const char* Shop = "SuitPanel/";
    static constexpr const char* SuitBuy = "SuitPanel/Suit/BG/Buy";
    static constexpr const char* DialogBuy = "Pay/BuyPanel/Image/ShowImage/Buy";

    static zereziv::ShopPanel& Panel() { return zereziv::ShopPanel::_instance.Value(); }
    static zereziv::PayController& Pay() { return zereziv::PayController::_instance.Value(); }
    static std::string CellPath(int suit, bool room = false) {
        return std::string(Shop) + (room ? "Suit/RoomTaoScroll" : "Suit/TaoScroll") + "/Viewport/Content/" +
               zereziv::SuitItem::CellName + std::to_string(suit);
    }
    // The cell, shown or hidden.
    static zereziv::SuitItem& Cell(int suit, bool room = false) {
        const auto& player = zereziv::PlayerManager::Instance.Value();
        engine::Transform* grid = (room ? player.RoomTaoTransform : player.TaoTransform).Get();
        engine::Transform* cell = grid->Find(zereziv::SuitItem::CellName + std::to_string(suit));
        EXPECT_NE(cell, nullptr) << CellPath(suit, room);
        return *cell->gameObject().GetComponent<zereziv::SuitItem>();
    }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->gameObject().activeSelf(); }
    static bool Owns(int suit) {
        for (const auto& owned : DataManager::Instance()->AlreadyTao()) {
            if (owned->packageId == suit) {
                return true;
            }
        }
        return false;
    }

    // At the hub with these totals on the server and in the game, then the shop opened from its hub button.
    void InShop(int gold, int diamonds) {
        // A new account starts with them, so no total rises (which would open the award pop-up).
        zereziv::server::Config config;
        config.startGold = gold;
        config.startDiamond = diamonds;
        ServerConfig(config);
        AtHub();
        // The discounts asked for a second after the login have been answered.
        ASSERT_TRUE(RunUntil([&] {
            return server().RequestCount("/shop/suitDiscount") == 1 && http().RequestsInFlight() == 0;
        }));
        test().Step();
        ASSERT_EQ(DataManager::Instance()->Coin(), gold);
        ASSERT_EQ(DataManager::Instance()->Diamond(), diamonds);
        ASSERT_TRUE(TapHub("bg/Store"));
        test().StepSeconds(0.3);
        ASSERT_EQ(Top(), PanelType::Shop);
    }
    bool TapHub(const std::string& child) {
        std::string path = child;
        for (const engine::Transform* node = &Hub().transform(); node != nullptr; node = node->parent()) {
            path = node->name() + "/" + path;
        }
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(path);
    }
    // Waits until the game has handled the reply of purchase number count.
    void Bought(std::size_t count) {
        ASSERT_TRUE(RunUntil([&] {
            return server().RequestCount("/shop/buy") == count && http().RequestsInFlight() == 0;
        }));
        test().Step();
    }
    // Selects the suit, presses the shop's buy button and the dialog's.
    void Buy(int suit, bool room = false) {
        TapAndSettle(CellPath(suit, room));
        TapAndSettle(SuitBuy);
        ASSERT_EQ(Top(), PanelType::Buy);
        TapAndSettle(DialogBuy);
    }
    // The confirm button of the award pop-up.
    void ConfirmAward() {
        TapAndSettle(Hub().awardPanel->gameObject().name() + "/Image/gongxi");
        test().StepSeconds(2.0);
    }
};

} // namespace shoptest
