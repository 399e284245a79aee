/*
 * Checks the advert cards and the banner strip drawn over a headless game when the local advert
 * mediation has something to show. The test class writes the notices it subscribes to into one
 * list of strings, and the tests compare that list, in order, with what stands in the scene at the
 * same moment. A show call puts its card up at once, but notices arrive only when the fixture's
 * input-phase hook runs Deliver, so a Step stands between an action and the check of its notices.
 * Parameterised rows supply the part that differs as a function.
 */
#include "OverlayFixture.h"

#include "engine/ui/RectTransform.h"

#include <functional>
#include <ostream>
#include <vector>

namespace {

using engine::device::BannerPosition;
using engine::device::BannerSize;
using engine::device::LocalAdvertMediation;

// Scene paths for Shown and TextAt, which look the object up afresh on every call, so no pointer
// is held to a card that may be gone after the next frame.
constexpr const char* VideoCard = "AdvertOverlay/Video";
constexpr const char* Countdown = "AdvertOverlay/Video/Countdown";
constexpr const char* InterstitialCard = "AdvertOverlay/Interstitial";
constexpr const char* Banner = "AdvertOverlay/Banner";

class AdvertOverlayTest : public OverlayFixture {
public:
    void SetUp() override {
        // The base must run first: it creates the devices that ads() dereferences.
        OverlayFixture::SetUp();
        auto& notices = ads().Notices();
        // The handlers hold a raw this, so they rely on the fixture object living longer than the
        // devices; TearDown resets the devices while the object still exists.
        notices.rewardedVideoOpened.Subscribe({this, "opened"}, [this] { seen.push_back("opened"); });
        notices.rewardedVideoClosed.Subscribe({this, "closed"}, [this] { seen.push_back("closed"); });
        notices.rewardedVideoRewarded.Subscribe(
            {this, "rewarded"}, [this](const std::string& placement) { seen.push_back("rewarded " + placement); });
        notices.interstitialShown.Subscribe({this, "shown"}, [this] { seen.push_back("interstitial shown"); });
        notices.interstitialClosed.Subscribe({this, "iclosed"}, [this] { seen.push_back("interstitial closed"); });
    }

    LocalAdvertMediation& ads() { return devices().adverts(); }

    // Notices in order of arrival. A reward carries its placement after a space, as in "rewarded
    // TurnTable", so a wrong placement fails the comparison too.
    std::vector<std::string> seen;
};

struct VideoCase {
    const char* name;
    // Set before the show starts. With 0 the game clock stands still, and the card must count on
    // regardless.
    float timeScale;
    // Runs two seconds into the video.
    std::function<void(AdvertOverlayTest&)> play;
    // The complete list, not a subset: it is compared again six seconds after the end, so a late
    // or doubled notice fails the row.
    std::vector<std::string> notices;
};
// gtest finds this overload by argument-dependent lookup and prints the row's name in its messages
// instead of dumping the bytes of the struct.
void PrintTo(const VideoCase& row, std::ostream* out) { *out << row.name; }

const std::vector<std::string> Paid{"opened", "rewarded TurnTable", "closed"};

// Expects to start about 2 s into the 5 s video. 2.9 s more makes 4.9 s, and the remaining 0.1 s
// still reads as "1 s", so the count is rounded up and not to the nearest second.
void WatchToTheEnd(AdvertOverlayTest& self) {
    self.test().StepSeconds(2.9);
    EXPECT_TRUE(AdvertOverlayTest::Shown(VideoCard));
    EXPECT_EQ(AdvertOverlayTest::TextAt(Countdown), "Reward in 1 s");
    // Even "opened" has not arrived by now: while the video runs the game hears nothing, and all
    // the notices come together after the end.
    EXPECT_TRUE(self.seen.empty());
    // The card closes in the frame the count ends; the dispatcher hands the notices over in the next one.
    for (int frame = 0; frame < 30 && AdvertOverlayTest::Shown(VideoCard); ++frame) {
        // Stepping frame by frame stops exactly at the frame that closes the card, which the next
        // checks depend on. The limit of 30 makes a card that stays open fail below instead of
        // hanging the test.
        self.test().Step();
    }
    EXPECT_FALSE(AdvertOverlayTest::Shown(VideoCard));
    EXPECT_TRUE(self.seen.empty());
    // The input phase of this frame delivers the notices that the caller then compares.
    self.test().Step();
}

class RewardedVideoTest : public AdvertOverlayTest, public ::testing::WithParamInterface<VideoCase> {};

// The shared part covers the first 2 s, from "Reward in 5 s" to "Reward in 3 s", and then the
// row's play decides how the show ends.
TEST_P(RewardedVideoTest, TheCardCountsDownOnRealTimeAndEndsTheShow) {
    world().clock().SetTimeScale(GetParam().timeScale);
    ads().SetRewardedVideoReady(true);
    ads().ShowRewardedVideo("TurnTable");
    ASSERT_TRUE(Shown(VideoCard));
    EXPECT_EQ(TextAt("AdvertOverlay/Video/Title"), "Advert");
    EXPECT_EQ(TextAt("AdvertOverlay/Video/Close/Text"), "Close");
    EXPECT_EQ(TextAt(Countdown), "Reward in 5 s");
    test().StepSeconds(2.0);
    EXPECT_EQ(TextAt(Countdown), "Reward in 3 s");

    GetParam().play(*this);

    EXPECT_EQ(seen, GetParam().notices);
    EXPECT_FALSE(Shown(VideoCard));
    EXPECT_FALSE(ads().ShowingPlacement());
    // Nothing more comes once the card is gone.
    test().StepSeconds(6.0);
    // Six seconds is longer than a whole 5 s count, so a countdown still running behind the closed
    // card would have paid by now.
    EXPECT_EQ(seen, GetParam().notices);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedVideoTest,
    ::testing::Values(
        VideoCase{"PaysWhenTheCountEnds", 1.0f, WatchToTheEnd, Paid},
        VideoCase{"CountsOnWhileTheGameIsPaused", 0.0f, WatchToTheEnd, Paid},
        VideoCase{"ClosedEarlyPaysNothing", 1.0f,
                  [](AdvertOverlayTest& self) {
                      // Tapped with 3 s left on the count, so the expected list has "closed" but
                      // no reward.
                      ASSERT_TRUE(self.pointer().TapObject("AdvertOverlay/Video/Close"));
                      self.test().Step();
                  },
                  {"opened", "closed"}},
        VideoCase{"ATestControlEndsTheShowAndTheCard", 1.0f,
                  [](AdvertOverlayTest& self) {
                      ASSERT_TRUE(self.ads().FinishWithReward());
                      // The card goes within the call itself, before another frame has run; the
                      // Step below is there for the notices.
                      EXPECT_FALSE(AdvertOverlayTest::Shown(VideoCard));
                      self.test().Step();
                  },
                  Paid},
        VideoCase{"StaysThroughASceneLoad", 1.0f,
                  [](AdvertOverlayTest& self) {
                      self.world().LoadScene("Blank");
                      self.test().Step();
                      // Finding this object is the sign that the loaded scene is in place. The
                      // extra frame comes on top of the first 2 s, so it must stay shorter than
                      // 0.1 s for WatchToTheEnd to find the count unfinished at its first check.
                      EXPECT_TRUE(AdvertOverlayTest::Shown("Ground"));
                      WatchToTheEnd(self);
                  },
                  Paid}),
    [](const auto& row) { return std::string(row.param.name); });

struct InterstitialCase {
    const char* name;
    // Runs with the card open and "interstitial shown" already recorded.
    std::function<void(AdvertOverlayTest&)> close;
};
void PrintTo(const InterstitialCase& row, std::ostream* out) { *out << row.name; }

class InterstitialTest : public AdvertOverlayTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialTest, TheCardReportsItselfShownAndClosesWithTheShow) {
    ads().SetInterstitialReady(true);
    ads().ShowInterstitial("DefaultInterstitial");
    ASSERT_TRUE(Shown(InterstitialCard));
    EXPECT_EQ(TextAt("AdvertOverlay/Interstitial/Title"), "Advert");
    test().Step();
    // Unlike the video's notices, this one arrives while the card is still open, one frame after
    // the call.
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial shown"}));

    GetParam().close(*this);
    test().Step();

    EXPECT_FALSE(Shown(InterstitialCard));
    EXPECT_FALSE(ads().IsInterstitialShowing());
    EXPECT_EQ(seen, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialTest,
                         ::testing::Values(InterstitialCase{"ByItsCloseButton",
                                                            [](AdvertOverlayTest& self) {
                                                                ASSERT_TRUE(self.pointer().TapObject(
                                                                    "AdvertOverlay/Interstitial/Close"));
                                                            }},
                                           InterstitialCase{"ByATestControl",
                                                            [](AdvertOverlayTest& self) {
                                                                // True means there was an interstitial to close.
                                                                // This row bypasses the card, which must still go
                                                                // away with the show.
                                                                ASSERT_TRUE(self.ads().CloseInterstitial());
                                                            }}),
                         [](const auto& row) { return std::string(row.param.name); });

// Neither kind was set ready, so both calls must leave the scene without even the overlay's root
// object. The 6 s wait would expose a countdown that ran without a card.
TEST_F(AdvertOverlayTest, AnAdvertThatIsNotReadyShowsNoCard) {
    ads().ShowRewardedVideo("");
    ads().ShowInterstitial("DefaultInterstitial");
    test().StepSeconds(6.0);
    EXPECT_FALSE(Shown("AdvertOverlay"));
    EXPECT_TRUE(seen.empty());
}

struct BannerCase {
    const char* name;
    std::function<void(LocalAdvertMediation&)> play;
    // When false, the test returns before it reads the rectangle, so the zeros in those rows are
    // only fillers.
    bool shown;
    // The strip's screen rectangle: left, bottom, width, height.
    float left, bottom, width, height;
};
void PrintTo(const BannerCase& row, std::ostream* out) { *out << row.name; }

class BannerTest : public AdvertOverlayTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, TheStripFollowsTheBannerState) {
    GetParam().play(ads());
    test().Step();
    ASSERT_EQ(Shown(Banner), GetParam().shown);
    // Without this return, Find would give null for the hidden strip and the code below would
    // dereference it.
    if (!GetParam().shown) {
        return;
    }
    EXPECT_EQ(TextAt("AdvertOverlay/Banner/Text"), "Advert");
    // The cast to a reference throws if the strip has no RectTransform, which fails the test
    // rather than reading a wrong type.
    const auto& rect = dynamic_cast<engine::RectTransform&>(engine::GameObject::Find(Banner)->transform());
    const auto corners = rect.GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so their differences give width and
    // height.
    EXPECT_NEAR(corners[0].x, GetParam().left, 0.01f);
    EXPECT_NEAR(corners[0].y, GetParam().bottom, 0.01f);
    EXPECT_NEAR(corners[2].x - corners[0].x, GetParam().width, 0.01f);
    EXPECT_NEAR(corners[2].y - corners[0].y, GetParam().height, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BannerTest,
    ::testing::Values(BannerCase{"SmartAtTheTop",
                                 [](auto& a) {
                                     // Smart spans the full 1080 width. At the top its lower edge
                                     // lies at 1920 - 150 = 1770.
                                     a.LoadBanner(BannerSize::Smart, BannerPosition::Top);
                                     a.DisplayBanner();
                                 },
                                 true, 0, 1770, 1080, 150},
                      BannerCase{"StandardAtTheBottom",
                                 [](auto& a) {
                                     // Standard is 960 wide and centred, which leaves (1080 - 960)
                                     // / 2 = 60 on the left.
                                     a.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
                                     a.DisplayBanner();
                                 },
                                 true, 60, 0, 960, 150},
                      BannerCase{"MovedByALaterLoad",
                                 [](auto& a) {
                                     a.LoadBanner(BannerSize::Smart, BannerPosition::Top);
                                     a.DisplayBanner();
                                     // No second DisplayBanner follows: a banner already on
                                     // display moves with the new load, here from a bottom edge of
                                     // 1770 to 0.
                                     a.LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
                                 },
                                 true, 0, 0, 1080, 150},
                      BannerCase{"LoadedButNotDisplayed",
                                 [](auto& a) { a.LoadBanner(BannerSize::Smart, BannerPosition::Top); }, false, 0, 0, 0, 0},
                      BannerCase{"DisplayedWithoutALoad", [](auto& a) { a.DisplayBanner(); }, false, 0, 0, 0, 0},
                      BannerCase{"Hidden",
                                 [](auto& a) {
                                     a.LoadBanner(BannerSize::Standard, BannerPosition::Top);
                                     a.DisplayBanner();
                                     a.HideBanner();
                                 },
                                 false, 0, 0, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AdvertOverlayTest, TheOverlayGoesWithItsOwnerAndLeavesTheStandInAsItWas) {
    ads().SetRewardedVideoReady(true);
    ads().ShowRewardedVideo("TurnTable");
    ASSERT_TRUE(Shown(VideoCard));
    CloseOverlays();
    EXPECT_FALSE(Shown("AdvertOverlay"));
    // Longer than the 5 s count, so a timer that outlived the overlay would have paid.
    test().StepSeconds(6.0);
    // No countdown pays once the overlay is gone; the show waits for a control, as without an overlay.
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(ads().ShowingPlacement());
    // True shows that the mediation still held the show open and that a control can end it without
    // the card.
    EXPECT_TRUE(ads().CloseWithoutReward());
}

} // namespace
