// What the shop makes of the replies it reads: wish discounts, purchases of suits it does not know, and
// replies that do not read.
#include "tests/features/shop/ShopSession.h"

#include "core/EventCenter.h"
#include "features/shop/ShopGlobals.h"
#include "net/ReplyCheck.h"

#include <algorithm>
#include <string>

namespace {

using shoptest::ShopSession;
using zereziv::DataManager;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::PanelType;

// Replies are broadcast straight to the shop's listeners, which allows texts that the local server
// would not send and leaves the server's own record untouched.
class ShopRepliesTest : public ShopSession {
public:
    static void Reply(EventType type, const std::string& text) { EventCenter::Broadcast(type, text); }
};

TEST_F(ShopRepliesTest, AWishDiscountShowsAWishSuitAtItsPrice) {
    InShop(0, 105);
    // Suit 14 is sold only by wishes: hidden until offered.
    EXPECT_FALSE(Cell(14).gameObject().activeSelf());
    // The suit's full price is 150, so 30 percent off gives 150 - 45 = 105. That is the price
    // shown, and 150 goes to the badge.
    Reply(EventType::suitDiscount, R"({"code":0,"data":{"shop":[{"suit":14,"discount":30,"pieceCount":2}]}})");
    TapAndSettle(std::string(Shop) + "Suit/Down/All");
    ASSERT_TRUE(Cell(14).gameObject().activeSelf());
    EXPECT_EQ(DataManager::Instance()->AllDidSuit.count(14), 1u);
    TapAndSettle(CellPath(14));
    EXPECT_EQ(Text(Panel().PriceText), "105");
    EXPECT_TRUE(Shown(Panel().Discount));
    EXPECT_EQ(Text(Panel().money), "150");
    TapAndSettle(SuitBuy);
    ASSERT_EQ(Top(), PanelType::Buy);
    EXPECT_EQ(Pay().price, 105);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(ShopRepliesTest, AfterTheLoginTheServersDiscountsAreAskedFor) {
    InShop(0, 0);
    // The body is an empty object, so the request names no suit. Reading the first entry relies on
    // the request having gone out by the time the shop is open.
    EXPECT_EQ(server().Requests("/shop/suitDiscount")[0].body, "{}");
}

TEST_F(ShopRepliesTest, ADiscountForAnUnknownSuitIsSkipped) {
    InShop(0, 0);
    // The unknown suit comes first and a known one second, so the test shows that one bad entry is
    // passed over without dropping the rest of the reply.
    Reply(EventType::suitDiscount,
          R"({"code":0,"data":{"shop":[{"suit":999,"discount":30,"pieceCount":2},{"suit":15,"discount":10,"pieceCount":1}]}})");
    EXPECT_EQ(Logged("ShopPanel: a discount for suit 999, which the suit table lacks; skipped"), 1u);
    EXPECT_EQ(Panel().WishSuitArr.count(999), 0u);
    EXPECT_EQ(Panel().WishSuitArr.count(15), 1u);
    EXPECT_TRUE(Cell(15).gameObject().activeSelf());
}

TEST_F(ShopRepliesTest, APurchaseOfASuitTheTableLacksChangesNothing) {
    InShop(100, 100);
    const std::size_t owned = DataManager::Instance()->AlreadyTao().size();
    // The reply carries gold 0 while the player holds 100. The total still being 100 afterwards
    // shows that the suit is looked up before any total is taken over.
    Reply(EventType::Buy, R"({"code":0,"data":{"packageId":999,"diamond":0,"gold":0}})");
    test().Step();
    EXPECT_EQ(Logged("ShopPanel: a purchase of suit 999, which the suit table lacks; nothing changes"), 1u);
    EXPECT_EQ(DataManager::Instance()->AlreadyTao().size(), owned);
    EXPECT_EQ(DataManager::Instance()->Coin(), 100);
    EXPECT_EQ(Top(), PanelType::Shop);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

struct BadReply {
    const char* name;
    EventType type;
    const char* text;
};

// Adds the parameter to the reply helper, so that purchase and discount replies share one set of
// checks.
class ShopBadReplyTest : public ShopRepliesTest, public ::testing::WithParamInterface<BadReply> {};

TEST_P(ShopBadReplyTest, TakesTheFailedReplyPathAndChangesNothing) {
    InShop(100, 100);
    // Taken before the reply, because the player may already own suits and what counts is that the
    // number does not change.
    const std::size_t owned = DataManager::Instance()->AlreadyTao().size();
    Reply(GetParam().type, GetParam().text);
    test().Step();
    // All the bad replies end in the same message, the one for ServerErrorCode, even where the
    // text itself says code 0.
    EXPECT_EQ(Toast(), DataManager::Instance()->codeStatusDic.at(zereziv::ServerErrorCode));
    EXPECT_EQ(DataManager::Instance()->AlreadyTao().size(), owned);
    EXPECT_EQ(DataManager::Instance()->Coin(), 100);
    EXPECT_EQ(DataManager::Instance()->Diamond(), 100);
    // No discount may be left behind from a reply that failed partway, and suit 14 must stay
    // hidden as well.
    EXPECT_TRUE(Panel().WishSuitArr.empty());
    EXPECT_FALSE(Cell(14).gameObject().activeSelf());
    EXPECT_EQ(Top(), PanelType::Shop);
}

// The malformed texts break off in the middle, the wrong types put a suit number in quotes, and
// one reply has a good code but no data. A code of 0 alone is therefore not enough for a purchase
// to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Replies, ShopBadReplyTest,
    ::testing::Values(BadReply{"buy_malformed", EventType::Buy, R"({"code":0,"data":{"packageId":)"},
                      BadReply{"buy_wrong_type", EventType::Buy, R"({"code":0,"data":{"packageId":"7","diamond":0,"gold":0}})"},
                      BadReply{"buy_without_data", EventType::Buy, R"({"code":0})"},
                      BadReply{"discount_malformed", EventType::suitDiscount, R"({"code":0,"data":{"shop":[)"},
                      BadReply{"discount_wrong_type", EventType::suitDiscount,
                               R"({"code":0,"data":{"shop":[{"suit":"14","discount":30,"pieceCount":2}]}})"}),
    logintest::CaseName());

struct GlobalCase {
    const char* name;
    const char* key;
    // The value written, or none for a missing key.
    const char* value;
};

class ShopGlobalsTest : public ShopRepliesTest, public ::testing::WithParamInterface<GlobalCase> {};

TEST_P(ShopGlobalsTest, AMissingOrNonNumericSuitIdIsSkippedWithOneLine) {
    const GlobalCase& c = GetParam();
    InShop(0, 0);
    auto& globals = DataManager::Instance()->globalDic;
    if (c.value == nullptr) {
        globals.erase(c.key);
    } else {
        // Replaces the one parameter and leaves the rest of the entry as it was loaded.
        globals[c.key].param1 = c.value;
    }
    // Drops the shared instance so that the next Instance() starts afresh and reads the changed
    // table, not ids it had already taken from the old one.
    zereziv::SingleTon<zereziv::ShopGlobals>::SetInstance(nullptr);
    const auto globalsRead = zereziv::ShopGlobals::Instance();
    const std::string key = c.key;
    const auto read = key == "commentGet" ? globalsRead->RateSuit() : globalsRead->GuildSuit();
    EXPECT_FALSE(read.has_value());
    // The second read is deliberate: it must give none again without logging again, which the
    // count of one line below checks.
    EXPECT_EQ(key == "commentGet" ? globalsRead->RateSuit() : globalsRead->GuildSuit(), std::nullopt);
    const std::string said = c.value == nullptr
                                 ? "ShopGlobals: no global \"" + key + "\"; no suit is taken for it"
                                 : "ShopGlobals: the global \"" + key + "\" is \"" + c.value +
                                       "\", not a suit id; no suit is taken for it";
    EXPECT_EQ(Logged(said), 1u);
}

// "13a" begins with a valid number, so the row shows that the whole text has to be numeric and
// that 13 is not taken from its start.
INSTANTIATE_TEST_SUITE_P(Globals, ShopGlobalsTest,
                         ::testing::Values(GlobalCase{"rate_suit_missing", "commentGet", nullptr},
                                           GlobalCase{"rate_suit_not_a_number", "commentGet", "13a"},
                                           GlobalCase{"guild_suit_missing", "guildsuitid", nullptr},
                                           GlobalCase{"guild_suit_not_a_number", "guildsuitid", "six"}),
                         logintest::CaseName());

TEST_F(ShopRepliesTest, WithoutTheGuildSuitTheFreeSuitIsNotSold) {
    InShop(300, 0);
    DataManager::Instance()->globalDic.erase("guildsuitid");
    // Must follow the erase; an instance made before it could still hold the guild suit's id.
    zereziv::SingleTon<zereziv::ShopGlobals>::SetInstance(nullptr);
    TapAndSettle(CellPath(6));
    TapAndSettle(SuitBuy);
    // The player has 300 gold, and still the tap must neither open the buy dialog nor send a
    // purchase.
    EXPECT_NE(Top(), PanelType::Buy);
    EXPECT_EQ(server().RequestCount("/shop/buy"), 0u);
}

TEST_F(ShopRepliesTest, ASuitNamingAnItemTheCatalogueLacksPutsOnTheRest) {
    InShop(800, 0);
    auto& suit = *DataManager::Instance()->TaoJson().at(7);
    // Changes the loaded table in memory before the purchase, so that both the purchase and the
    // later dressing meet the unknown item.
    suit.group.itemId.push_back(9999);
    Buy(7);
    Bought(1);
    EXPECT_EQ(Logged("ShopPanel: suit 7 names item 9999, which the catalogue lacks; skipped"), 1u);
    ConfirmAward();
    TapAndSettle(SuitBuy);
    test().Step();
    // The count runs on from the check above: one line after the purchase and one more after
    // putting the suit on. The shop then closes as usual, so the missing item does not stop the
    // dressing.
    EXPECT_EQ(Logged("ShopPanel: suit 7 names item 9999, which the catalogue lacks; skipped"), 2u);
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// A fresh dress-up scene has a fresh shop: the old one's cells and panel no longer listen, so a purchase
// reply reaches the new shop once.
TEST_F(ShopRepliesTest, AFreshSceneLeavesNoListenerOfTheOldShop) {
    InShop(0, 0);
    // A Ref turns false once its object is destroyed, so it can show later that the old panel is
    // gone without keeping it alive.
    const engine::Ref<zereziv::ShopPanel> old = zereziv::ShopPanel::_instance;
    // As the lost-connection panel starts the game again.
    zereziv::Login::ClearInstance(true);
    zereziv::Login::RestartScene(zereziv::Login::DressUpScene);
    test().Step();
    ASSERT_TRUE(LoggedIn());
    test().StepSeconds(1.5);
    // Has to hold before the reply is sent; otherwise a count of one would say nothing about
    // listeners left over from the old shop.
    ASSERT_FALSE(old) << "the old shop went with its scene";
    ASSERT_TRUE(zereziv::ShopPanel::_instance);
    Reply(EventType::Buy, R"({"code":0,"data":{"packageId":7,"diamond":0,"gold":0}})");
    test().Step();
    const auto& owned = DataManager::Instance()->AlreadyTao();
    // A listener left from the old scene could handle the reply a second time, so both the owned
    // suits and the award's items must count exactly one.
    EXPECT_EQ(std::count_if(owned.begin(), owned.end(), [](const auto& suit) { return suit->packageId == 7; }), 1);
    EXPECT_EQ(Top(), PanelType::Award);
    EXPECT_EQ(Hub().awardPanel->awardItems.size(), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
