/*
 * Drives LocalAdvertMediation through its show, click, finish, close and fail calls, then checks
 * which notices the subscribers get and which entries reach the journal. A notice travels from the
 * service through the shared Dispatcher to the handlers, so nothing shows up in seen_ until
 * Deliver runs. The first test plays a table of adverts and compares the notices in order. The
 * other two cover how long a subscription lasts and how banner state changes are journaled.
 */
#include "device/LocalAdvertMediation.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::device::AdUnit;
using engine::device::BannerPosition;
using engine::device::BannerSize;
using engine::device::Dispatcher;
using engine::device::HandlerKey;
using engine::device::Journal;
using engine::device::JournalEntry;
using engine::device::LocalAdvertMediation;
using Order = LocalAdvertMediation::RewardOrder;

// Owns one service together with the journal and dispatcher it is built on. Handlers capture the
// fixture itself, which outlives every service it creates.
class AdvertMediationTest : public ::testing::Test {
protected:
    AdvertMediationTest() { Fresh(); }

    // A new mediation service, with a handler on every notice.
    void Fresh() {
        // Replacing the service drops its subscriptions and advert state, but journal_ and
        // dispatcher_ carry on. Anything still queued in the dispatcher or recorded in the journal
        // therefore survives a call to Fresh.
        ads_ = std::make_unique<LocalAdvertMediation>(journal_, dispatcher_);
        seen_.clear();
        auto& n = ads_->Notices();
        // A key pairs an owner's address with a name. All six handlers share this fixture as
        // owner, so the names are what tell them apart.
        n.rewardedVideoOpened.Subscribe({this, "opened"}, [this] { seen_.push_back("opened"); });
        n.rewardedVideoClicked.Subscribe({this, "clicked"}, [this] { seen_.push_back("clicked"); });
        n.rewardedVideoClosed.Subscribe({this, "closed"}, [this] { seen_.push_back("closed"); });
        n.rewardedVideoRewarded.Subscribe({this, "rewarded"}, [this](const std::string& placement) {
            seen_.push_back("rewarded " + placement);
        });
        n.interstitialShown.Subscribe({this, "shown"}, [this] { seen_.push_back("interstitial shown"); });
        n.interstitialClosed.Subscribe({this, "iclosed"}, [this] { seen_.push_back("interstitial closed"); });
    }

    // The journal and dispatcher are declared ahead of ads_ because the service is constructed on
    // them. Members are destroyed in reverse order, so the service goes before the two objects it
    // was given.
    Journal journal_;
    // The clock stands still at zero, so a callback posted with a positive delay in seconds would
    // never come due here.
    Dispatcher dispatcher_{[] { return 0.0; }};
    std::unique_ptr<LocalAdvertMediation> ads_;
    std::vector<std::string> seen_;
};

// One scripted advert: the readiness and reward order to set up, the calls to make, and the
// notices a single Deliver must then bring, in order.
struct ShowCase {
    const char* name;
    bool videoReady;
    bool interstitialReady;
    Order order;
    std::function<void(LocalAdvertMediation&)> play;
    std::vector<std::string> expected;
};

TEST_F(AdvertMediationTest, NoticesFollowWhatHappensToTheAdvert) {
    const ShowCase cases[] = {
        {"a video that pays",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("TurnTable");
             EXPECT_TRUE(a.FinishWithReward());
         },
         {"opened", "rewarded TurnTable", "closed"}},
        {"a video that pays, closed first",
         true,
         false,
         Order::ClosedThenRewarded,
         [](auto& a) {
             a.ShowRewardedVideo("TurnTable");
             // These are the same calls as in the case before. Only the reward order differs, and
             // it swaps the last two notices.
             a.FinishWithReward();
         },
         {"opened", "closed", "rewarded TurnTable"}},
        {"a video closed early",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("SignIn");
             EXPECT_TRUE(a.CloseWithoutReward());
         },
         {"opened", "closed"}},
        {"no video ready",
         false,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             EXPECT_FALSE(a.IsRewardedVideoAvailable());
             // Showing without a ready video starts nothing, so the finish and click that follow
             // both answer false and no notice is queued.
             a.ShowRewardedVideo("TurnTable");
             EXPECT_FALSE(a.FinishWithReward());
             EXPECT_FALSE(a.Click());
         },
         {}},
        {"a video that fails to show",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("TurnTable");
             // The failure comes before any Deliver or click, and even the opened notice must then
             // stay away. The failed video also leaves nothing behind that a late reward could pay
             // for.
             EXPECT_TRUE(a.FailToShow());
             EXPECT_FALSE(a.SendLateReward());
         },
         {}},
        {"the default placement",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("");
             a.FinishWithReward();
         },
         {"opened", "rewarded DefaultRewardedVideo", "closed"}},
        {"a click while playing",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("Shop");
             a.Click();
             // A click counts as proof that the video is playing, so it can no longer fail to
             // show. Compare the case above, where the failure is accepted straight after the
             // show.
             EXPECT_FALSE(a.FailToShow()) << "it has started";
             a.FinishWithReward();
         },
         {"opened", "clicked", "rewarded Shop", "closed"}},
        {"a duplicate reward",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("Shop");
             // A duplicate needs an earlier reward to repeat, while a late reward needs a video
             // that closed without one. Here the duplicate is refused before the finish and
             // accepted after it, and the late reward is refused, which gives rewarded, closed,
             // rewarded.
             EXPECT_FALSE(a.SendDuplicateReward()) << "nothing rewarded yet";
             a.FinishWithReward();
             EXPECT_FALSE(a.SendLateReward()) << "it was rewarded in time";
             EXPECT_TRUE(a.SendDuplicateReward());
         },
         {"opened", "rewarded Shop", "closed", "rewarded Shop"}},
        {"a late reward",
         true,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowRewardedVideo("Shop");
             a.CloseWithoutReward();
             // The mirror of the duplicate case: no reward was paid, so there is nothing to
             // repeat, but the closed video can still be paid late. The reward keeps the placement
             // Shop although the video is no longer showing.
             EXPECT_FALSE(a.SendDuplicateReward());
             EXPECT_TRUE(a.SendLateReward());
         },
         {"opened", "closed", "rewarded Shop"}},
        {"an interstitial",
         false,
         true,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowInterstitial("DefaultInterstitial");
             EXPECT_TRUE(a.ReportInterstitialShown());
             // An interstitial reports being shown only once, so a second report answers false and
             // adds no second notice.
             EXPECT_FALSE(a.ReportInterstitialShown());
             EXPECT_TRUE(a.CloseInterstitial());
         },
         {"interstitial shown", "interstitial closed"}},
        {"an interstitial closed at once",
         false,
         true,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowInterstitial("DefaultInterstitial");
             // Closing without reporting the interstitial shown still yields both notices, shown
             // first, so subscribers see a matched pair.
             a.CloseInterstitial();
         },
         {"interstitial shown", "interstitial closed"}},
        {"no interstitial ready",
         false,
         false,
         Order::RewardedThenClosed,
         [](auto& a) {
             a.ShowInterstitial("DefaultInterstitial");
             EXPECT_FALSE(a.IsInterstitialShowing());
             EXPECT_FALSE(a.CloseInterstitial());
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new service, or a reward or closed video left by one case could make a
        // duplicate or late reward succeed in the next.
        Fresh();
        ads_->SetRewardedVideoReady(c.videoReady);
        ads_->SetInterstitialReady(c.interstitialReady);
        ads_->SetRewardOrder(c.order);
        c.play(*ads_);
        // Checked before Deliver to prove that handlers never run inside the calls made by play.
        EXPECT_TRUE(seen_.empty()) << "notices wait for the next delivery";
        dispatcher_.Deliver();
        EXPECT_EQ(seen_, c.expected);
        // Every script ends with its advert finished, failed or never started, so no placement may
        // remain.
        EXPECT_FALSE(ads_->ShowingPlacement());
    }
}

// Unsubscribing compares keys by value: a newly built key with the same owner address and name
// finds the handler.
TEST_F(AdvertMediationTest, HandlersStaySubscribedAndLeaveByAnEqualKey) {
    int owner = 0;
    int runs = 0;
    auto& rewarded = ads_->Notices().rewardedVideoRewarded;
    rewarded.Subscribe({&owner, "tempStimulateAction"}, [&](const std::string&) { ++runs; });
    // Readiness is set once but the video is shown twice, so a finished show must not use it up.
    // Two rounds give runs == 2, which also shows that a handler is not dropped after its first
    // notice.
    ads_->SetRewardedVideoReady(true);
    for (int i = 0; i < 2; ++i) {
        ads_->ShowRewardedVideo("Merge");
        ads_->FinishWithReward();
        dispatcher_.Deliver();
    }
    EXPECT_EQ(runs, 2);

    // The owner matches but the name does not, so nothing is removed.
    EXPECT_FALSE(rewarded.Unsubscribe(HandlerKey{&owner, "other"}));
    EXPECT_TRUE(rewarded.Unsubscribe(HandlerKey{&owner, "tempStimulateAction"}));
    // The reward notice still goes out, but runs stays at 2 because its handler has left. The
    // fixture's own handler on the same notice must be untouched.
    ads_->SendDuplicateReward();
    dispatcher_.Deliver();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(rewarded.IsSubscribed({this, "rewarded"}));
}

// Each banner call writes two entries, the call itself and then the resulting state.
TEST_F(AdvertMediationTest, JournalsCallsAndBannerState) {
    ads_->Init("0a1b2c3d", {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner});
    // Displaying before loading leaves the banner hidden and is not remembered: after LoadBanner
    // the state is loaded but still hidden, and only the second DisplayBanner shows it.
    ads_->DisplayBanner();
    ads_->LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    ads_->DisplayBanner();
    ads_->HideBanner();
    ads_->OnApplicationPause(true);

    const std::vector<JournalEntry> expected{
        {"ads", "Init", {"0a1b2c3d", "rewardedVideo", "interstitial", "offerwall", "banner"}},
        {"ads", "DisplayBanner", {}},
        {"ads", "BannerState", {"not loaded", "hidden", "smart", "top"}},
        {"ads", "LoadBanner", {"standard", "bottom"}},
        {"ads", "BannerState", {"loaded", "hidden", "standard", "bottom"}},
        {"ads", "DisplayBanner", {}},
        {"ads", "BannerState", {"loaded", "shown", "standard", "bottom"}},
        {"ads", "HideBanner", {}},
        {"ads", "BannerState", {"loaded", "hidden", "standard", "bottom"}},
        {"ads", "OnApplicationPause", {"true"}},
    };
    // The whole journal is compared, so constructing the service and subscribing the fixture's
    // handlers must add no entries of their own.
    EXPECT_EQ(journal_.Entries(), expected);
    EXPECT_FALSE(ads_->Banner().shown);
    EXPECT_EQ(ads_->Banner().position, BannerPosition::Bottom);
}

} // namespace
