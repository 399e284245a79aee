// The rate-us suit: its price is the invitation to rate the game; coming back from the store page after
// long enough grants it.
#include "tests/features/shop/ShopSession.h"

#include "core/SmallTools.h"

namespace {

using shoptest::ShopSession;
using zereziv::DataManager;
using zereziv::PanelType;

struct AwayCase {
    const char* name;
    // Time spent without focus, in seconds, between the tap on the suit's button and the return.
    double seconds;
    bool granted;
};

class ShopRateUsTest : public ShopSession, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ShopRateUsTest, TheRateUsSuitFollowsTheReturnFromTheStorePage) {
    InShop(0, 0);
    constexpr int rateSuit = 13;
    TapAndSettle(CellPath(rateSuit));
    ASSERT_EQ(Text(Panel().PriceText), LanguageText(10101));
    // Focus goes before the tap and comes back after the wait, so the whole time of the case
    // counts as being away.
    world().SendFocus(false);
    TapAndSettle(SuitBuy);
    EXPECT_TRUE(zereziv::SmallTools::_instance->toAppStore);
    EXPECT_EQ(Top(), PanelType::Shop) << "no buy dialog: the store page is the price";
    test().StepSeconds(GetParam().seconds);
    world().SendFocus(true);
    test().Step();
    if (GetParam().granted) {
        Bought(1);
        EXPECT_TRUE(Owns(rateSuit));
        EXPECT_EQ(Top(), PanelType::Award);
    } else {
        // Gives a wrongly sent request half a second to reach the server before the count of 0 is
        // believed.
        test().StepSeconds(0.5);
        EXPECT_EQ(server().RequestCount("/shop/buy"), 0u);
        // The flag is cleared even when nothing is granted, so a later return does not count for
        // this visit.
        EXPECT_FALSE(zereziv::SmallTools::_instance->toAppStore);
        EXPECT_FALSE(Owns(rateSuit));
    }
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Twenty seconds are enough and ten are not; the exact limit between them is not pinned here.
INSTANTIATE_TEST_SUITE_P(Away, ShopRateUsTest,
                         ::testing::Values(AwayCase{"twenty_seconds", 20.0, true}, AwayCase{"ten_seconds", 10.0, false}),
                         logintest::CaseName());

} // namespace
