// The price area of the selected suit and what the buy dialog then charges, by subscription, reduced price
// and wish discount.
#include "tests/features/shop/ShopSession.h"

#include <optional>

namespace {

using shoptest::ShopSession;
using zereziv::DataManager;
using zereziv::PanelType;

struct PriceCase {
    const char* name;
    int suit;
    int price;
    int pricereduction;
    int discountPrice;
    bool subscriber;
    std::optional<int> wish;
    // What the shop shows: the price text, the badge and its text.
    const char* priceText;
    bool badge;
    const char* badgeText;
    int charged;
};

class ShopPriceTest : public ShopSession, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPriceTest, ShowsThePriceAndChargesIt) {
    const PriceCase& c = GetParam();
    InShop(0, 0);
    auto& suit = *DataManager::Instance()->TaoJson().at(c.suit);
    suit.price = c.price;
    suit.pricereduction = c.pricereduction;
    suit.discountPrice = c.discountPrice;
    DataManager::Instance()->ExisSub(c.subscriber);
    if (c.wish) {
        Panel().WishSuitArr[c.suit] = zereziv::BackMsg::WishSuit::Shop{c.suit, *c.wish, 3};
    }
    TapAndSettle(CellPath(c.suit));
    EXPECT_EQ(Text(Panel().PriceText), c.priceText);
    EXPECT_EQ(Shown(Panel().Discount), c.badge);
    EXPECT_EQ(Text(Panel().money), c.badgeText);
    EXPECT_EQ(SpriteName(Panel().buySprite->sprite), "greenButton");
    EXPECT_EQ(SpriteName(Panel().icon->sprite), "Gold");

    TapAndSettle(SuitBuy);
    ASSERT_EQ(Top(), PanelType::Buy);
    EXPECT_EQ(Pay().price, c.charged);
    EXPECT_EQ(Text(Pay().PriceText), std::to_string(c.charged));
    EXPECT_EQ(test().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ShopPriceTest,
    ::testing::Values(PriceCase{"reduced_500_to_400", 10, 500, 400, 300, false, std::nullopt, "400", true, "500", 400},
                      PriceCase{"no_reduction", 10, 500, 0, 300, false, std::nullopt, "500", false, "500", 500},
                      PriceCase{"subscriber_300", 10, 500, 400, 300, true, std::nullopt, "300", true, "500", 300},
                      PriceCase{"wish_30_on_99", 10, 99, 0, 300, false, 30, "69.3", true, "99", 69},
                      PriceCase{"wish_30_on_500", 10, 500, 0, 300, false, 30, "350", true, "500", 350},
                      PriceCase{"wish_0", 10, 500, 0, 300, false, 0, "500", false, "500", 500}),
    logintest::CaseName());

// The free suit is special: a subscriber sees its text in place of a price and is charged nothing.
TEST_F(ShopSession, ASubscriberGetsTheFreeSuitForNothing) {
    InShop(0, 0);
    server().control().SetPlayer(Pid(), "subscribe", 1);
    DataManager::Instance()->ExisSub(true);
    TapAndSettle(CellPath(6));
    const auto& suit = *DataManager::Instance()->TaoJson().at(6);
    EXPECT_EQ(Text(Panel().PriceText), LanguageText(suit.discountPrice));
    EXPECT_EQ(Text(Panel().money), "0");
    EXPECT_FALSE(Shown(Panel().icon));
    TapAndSettle(SuitBuy);
    ASSERT_EQ(Top(), PanelType::Buy);
    EXPECT_EQ(Pay().price, 0);
    TapAndSettle(DialogBuy);
    Bought(1);
    EXPECT_TRUE(Owns(6));
}

TEST_F(ShopSession, ASpecialSuitOpensItsPanelInsteadOfBuying) {
    InShop(0, 0);
    // Suit 3 is given with the subscription: its button closes the shop and opens the offer.
    TapAndSettle(CellPath(3));
    EXPECT_EQ(Text(Panel().PriceText), LanguageText(DataManager::Instance()->TaoJson().at(3)->discountPrice));
    TapAndSettle(SuitBuy);
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(Logged("Not built yet: the subscription offer; opening Subscription skipped"), 1u);
    EXPECT_EQ(server().RequestCount("/shop/buy"), 0u);
}

} // namespace
