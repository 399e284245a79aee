// The suit shop as the player meets it: opened from the hub against a real local game server, suits
// bought for gold and diamonds, owned suits filtered and put on, the not-enough branch and refusals.
#include "tests/features/shop/ShopSession.h"

#include "core/CallBackToken.h"
#include "core/JsonManager.h"
#include "core/PlayerManager.h"
#include "engine/io/files/File.h"
#include "engine/ui/Toggle.h"
#include "features/shop/BuyLosePanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using shoptest::ShopSession;
using zereziv::DataManager;
using zereziv::PanelType;

class ShopScenarioTest : public ShopSession {};

// The items now on the main doll.
std::set<int> Worn() {
    std::set<int> worn;
    for (const auto& item : zereziv::PlayerManager::Instance->BodyCurrentSaveJson()) {
        worn.insert(item->zerezivID);
    }
    return worn;
}

struct BoughtCase {
    const char* name;
    int suit;
    int gold;
    int diamonds;
};

class ShopPurchaseTest : public ShopSession, public ::testing::WithParamInterface<BoughtCase> {};

// Bought with exactly the price in hand: the totals come from the reply, the suit is owned, listed under
// the owned filter and put on with "Dress".
TEST_P(ShopPurchaseTest, ASuitBoughtWithExactlyItsPriceIsOwnedAndPutOn) {
    const BoughtCase& c = GetParam();
    InShop(c.gold, c.diamonds);
    Buy(c.suit);
    Bought(1);
    EXPECT_EQ(nlohmann::json::parse(server().Requests("/shop/buy")[0].body)["packageId"], std::to_string(c.suit));
    EXPECT_EQ(server().Requests("/shop/buy")[0].code, 0);
    EXPECT_EQ(DataManager::Instance()->Coin(), 0);
    EXPECT_EQ(DataManager::Instance()->Diamond(), 0);
    EXPECT_TRUE(Owns(c.suit));
    ASSERT_EQ(Top(), PanelType::Award) << "the buy dialog closed and the award shows the suit";
    EXPECT_EQ(SpriteName(Hub().awardPanel->autoImage->sprite), std::to_string(c.suit) + "img");
    EXPECT_EQ(Text(Panel().PriceText), zereziv::ShopPanel::BuyText);
    EXPECT_EQ(Text(Panel().DressDes), LanguageText(10009));
    EXPECT_EQ(SpriteName(Panel().buySprite->sprite), "yellowButton");
    ConfirmAward();
    ASSERT_EQ(Top(), PanelType::Shop);

    // The owned filter shows the one suit bought; the other filters agree.
    TapAndSettle(std::string(Shop) + "Suit/Down/Buy");
    EXPECT_TRUE(Cell(c.suit).gameObject().activeSelf());
    EXPECT_FALSE(Cell(7 + 9 - c.suit).gameObject().activeSelf()) << "the other suit of the table is not owned";
    TapAndSettle(std::string(Shop) + "Suit/Down/Did");
    EXPECT_FALSE(Cell(c.suit).gameObject().activeSelf());
    TapAndSettle(std::string(Shop) + "Suit/Down/All");
    EXPECT_TRUE(Cell(c.suit).gameObject().activeSelf());

    // "Dress" puts the suit on and closes the shop.
    TapAndSettle(CellPath(c.suit));
    TapAndSettle(SuitBuy);
    test().Step();
    const auto worn = Worn();
    for (const int item : DataManager::Instance()->TaoJson().at(c.suit)->group.itemId) {
        EXPECT_EQ(worn.count(item), 1u) << "item " << item;
    }
    EXPECT_EQ(Toast(), LanguageText(50005));
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Suits, ShopPurchaseTest,
                         ::testing::Values(BoughtCase{"gold_suit_7", 7, 800, 0},
                                           BoughtCase{"diamond_suit_9", 9, 0, 120}),
                         logintest::CaseName());

TEST_F(ShopScenarioTest, TooFewDiamondsLeadToTheStoreTab) {
    InShop(0, 119);
    Buy(9);
    EXPECT_EQ(server().RequestCount("/shop/buy"), 0u);
    ASSERT_EQ(Top(), PanelType::BuyLose) << "the publisher has answered, so purchases are offered";
    EXPECT_EQ(Text(Registered<zereziv::BuyLosePanel>(PanelType::BuyLose)->tip), LanguageText(30001));
    TapAndSettle("BuyLosePanel/Image/Yes");
    EXPECT_EQ(Top(), PanelType::Shop);
    EXPECT_EQ(StackSize(), 2u);
    EXPECT_TRUE(Panel().StoreButton->isOn());
    EXPECT_EQ(Panel().StorePanel->transform().localScale().x, 1.0f);
    EXPECT_LT(Panel().transform().Find("Suit")->localScale().x, 0.001f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(ShopScenarioTest, TooFewDiamondsWithoutThePublisherGiveAToast) {
    InShop(0, 119);
    DataManager::Instance()->ShowPay(false);
    Buy(9);
    EXPECT_EQ(Top(), PanelType::Buy);
    EXPECT_EQ(Toast(), LanguageText(30004));
    EXPECT_EQ(server().RequestCount("/shop/buy"), 0u);
}

TEST_F(ShopScenarioTest, ARefusedPurchaseIsToldOnceAndChangesNothing) {
    // The game believes in gold the server no longer holds.
    InShop(800, 0);
    server().control().SetPlayer(Pid(), "gold", 0);
    Buy(7);
    Bought(1);
    const auto refused = server().Requests("/shop/buy")[0];
    ASSERT_NE(refused.code, 0);
    const std::string told = DataManager::Instance()->codeStatusDic.at(*refused.code);
    EXPECT_EQ(Toast(), told);
    const std::string& shown = http().info;
    std::size_t times = 0;
    for (auto at = shown.find(told); at != std::string::npos; at = shown.find(told, at + told.size())) {
        ++times;
    }
    EXPECT_EQ(times, 1u) << "told once, not once per cell";
    EXPECT_FALSE(Owns(7));
    EXPECT_EQ(DataManager::Instance()->Coin(), 800);
    EXPECT_EQ(Top(), PanelType::Buy) << "a failed reply leaves the dialog open";
    EXPECT_EQ(Text(Panel().PriceText), "800");
}

TEST_F(ShopScenarioTest, TheDiamondCounterOpensTheStoreTab) {
    AtHub();
    ASSERT_TRUE(TapHub("Diamond"));
    test().StepSeconds(0.3);
    EXPECT_EQ(Top(), PanelType::Shop);
    EXPECT_TRUE(Panel().StoreButton->isOn());
    EXPECT_EQ(Panel().StorePanel->transform().localScale().x, 1.0f);
    // The advert row of the store page waits for its video button.
    EXPECT_NE(Panel().StorePanel->transform().Find("Scroll View/Viewport/Content/AdRow/VideoButton"), nullptr);
    EXPECT_EQ(Hub().transform().localPosition().x, 0.0f) << "the shop leaves the hub in place";
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(ShopScenarioTest, TheRoomTabSelectsTheFirstRoomSuit) {
    InShop(0, 0);
    TapAndSettle(std::string(Shop) + "RoomButton");
    test().Step();
    ASSERT_TRUE(DataManager::Instance()->CurrentSuitItem);
    EXPECT_EQ(DataManager::Instance()->CurrentSuitItem->name(), "SuitCell20");
    EXPECT_EQ(Text(Panel().Name), LanguageText(81020));
}

// A room suit that can be put on lays out its own items, never the room save slot of its number.
TEST_F(ShopScenarioTest, WearingARoomSuitHandsItsOwnItemsToTheRoom) {
    InShop(1500, 0);
    // No shipped room suit is put on from the shop; this one is.
    DataManager::Instance()->TaoJson().at(20)->isZereziv = true;
    const std::string slot = zereziv::JsonManager::JsonSavePath() + "/RoomSave20.json";
    ASSERT_TRUE(engine::File::WriteAllText(
        slot, R"([{"zerezivId":1054,"categoryId":15,"name":"","myScale":1.0,"isShow":1,"layerIndex":0,)"
              R"("xPos":9.0,"yPos":9.0,"ratio":0,"FlipDir":0,"repeatLimit":1}])"));
    std::vector<std::shared_ptr<zereziv::RoomJsonObject>> handed;
    zereziv::CallBackToken token;
    const zereziv::EventManager::RoomJsonChangeDelegate placed(
        token, [&](const std::shared_ptr<zereziv::RoomJsonObject>& room) { handed.push_back(room); });
    zereziv::EventManager::Instance()->RoomOnClickEvent.Add(placed);

    TapAndSettle(std::string(Shop) + "RoomButton");
    Buy(20, true);
    Bought(1);
    ASSERT_TRUE(Owns(20));
    ConfirmAward();
    TapAndSettle(CellPath(20, true));
    ASSERT_EQ(Text(Panel().PriceText), zereziv::ShopPanel::BuyText);
    TapAndSettle(SuitBuy);
    test().Step();
    zereziv::EventManager::Instance()->RoomOnClickEvent.Remove(placed);

    const auto& suit = *DataManager::Instance()->TaoJson().at(20);
    ASSERT_EQ(handed.size(), suit.group.itemId.size());
    for (std::size_t i = 0; i < handed.size(); ++i) {
        const auto& row = *DataManager::Instance()->RoomJson().at(suit.group.itemId[i]);
        EXPECT_EQ(handed[i]->zerezivId, suit.group.itemId[i]);
        EXPECT_EQ(handed[i]->xPos, row.xPos);
        EXPECT_EQ(handed[i]->yPos, row.yPos);
    }
    EXPECT_EQ(Logged("Not built yet: the room editor; clearing the room before a room suit skipped"), 1u);
    EXPECT_EQ(Toast(), LanguageText(50005));
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
