// The advert manager's rules: the daily cap, the pending flag, one payment per video, the replies it
// answers and the ones it leaves to the features, transport failures, the cool-down and the hand-over to
// the merge game.
#include "tests/bridges/AdvertFixture.h"

#include "core/DataManager.h"
#include "core/LanguageText.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "net/HttpManager.h"
#include "net/messages/SendMsgRewards.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using adverttest::AdvertFixture;
using zereziv::CurrentVideoFrom;
using zereziv::EventType;
using zereziv::HttpManager;
using zereziv::Upltvmgr;

class UpltvmgrTest : public AdvertFixture {};

TEST_F(UpltvmgrTest, AtTheCapEveryVideoIsRefusedAndASecondAskWithinASecondIsNotReady) {
    AtHub();
    // A stored 0 means that no videos are left today, which is different from having no stored
    // value at all.
    engine::PlayerPrefs::SetInt(Upltvmgr::NewDayKey, 0);
    Adverts().SetRewardedVideoReady(true);
    Manager().PlayJiLi(CurrentVideoFrom::Wish, nullptr);
    EXPECT_EQ(Toast(), Upltvmgr::CapToast);
    EXPECT_FALSE(Adverts().ShowingPlacement());
    EXPECT_EQ(PublisherEvents("Ads_out_of_limit").size(), 1u);
    // Half a second after the first ask its pending flag is still up, so the second ask is turned
    // away before the cap is looked at.
    test().StepSeconds(0.5);
    Manager().PlayJiLi(CurrentVideoFrom::Wish, nullptr);
    EXPECT_EQ(Toast(), zereziv::LanguageString(Upltvmgr::NotReadyText));
    // This is 1.1 seconds after the first ask but only 0.6 after the second. The flag is down, so
    // a refused ask does not prolong it.
    test().StepSeconds(0.6);
    EXPECT_FALSE(Manager().videoResponse);
    Manager().PlayJiLi(CurrentVideoFrom::Wish, nullptr);
    EXPECT_EQ(Toast(), Upltvmgr::CapToast);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(UpltvmgrTest, WithoutAStoredCountVideosAreNotLimited) {
    AtHub();
    // With the key gone there is no number to compare, and the video plays as if no limit existed.
    engine::PlayerPrefs::DeleteKey(Upltvmgr::NewDayKey);
    Watch(CurrentVideoFrom::Wish);
    EXPECT_TRUE(Manager().videoResponse);
}

TEST_F(UpltvmgrTest, NoVideoReadyIsToldAndThePendingFlagFallsAfterASecond) {
    AtHub();
    Adverts().SetRewardedVideoReady(false);
    Manager().PlayJiLi(CurrentVideoFrom::TurnTable, nullptr);
    EXPECT_EQ(Toast(), zereziv::LanguageString(Upltvmgr::NotReadyText));
    EXPECT_EQ(PublisherEvents("Ads_is_loading").size(), 1u);
    // The source is recorded even though no video was shown, and this is what lets the Android
    // message further down find a feature to pay.
    EXPECT_EQ(zereziv::DataManager::Instance()->currentVideoFrom, CurrentVideoFrom::TurnTable);
    EXPECT_TRUE(Manager().videoResponse);
    // Nothing else lowers the flag here, since no video was shown that could end and no request
    // was sent.
    test().StepSeconds(1.1);
    EXPECT_FALSE(Manager().videoResponse);
    // The Android side's own advert layer may still pay the recorded source.
    world().PostMessage("Common(Clone)", "KWZJiLiSuccess", "");
    ASSERT_TRUE(Settled());
    ASSERT_EQ(GameRequests().size(), 1u);
    EXPECT_EQ(GameRequests()[0].path, "/player/drawWheels");
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(UpltvmgrTest, AVideoClosedEarlySendsNothing) {
    AtHub();
    Watch(CurrentVideoFrom::active);
    ASSERT_TRUE(Adverts().CloseWithoutReward());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(GameRequests().empty());
    // Closing the video early ends the wait at once, without a reply from the server.
    EXPECT_FALSE(Manager().videoResponse);
    EXPECT_EQ(PublisherEvents("Ads_closed"), std::vector<std::string>{"active"});
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(UpltvmgrTest, TheAndroidSideSaysMinusOneForNoReward) {
    AtHub();
    Watch(CurrentVideoFrom::Wish);
    world().PostMessage("Common(Clone)", "KWZJiLiSuccess", Upltvmgr::NoRewardArgument);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(GameRequests().empty());
    // The message only says that no reward came from that side. The video is still on screen, so
    // it stays pending.
    EXPECT_TRUE(Manager().videoResponse);
}

// A video pays once, however many reward notices arrive and from which side.
class UpltvmgrOnceTest : public AdvertFixture {
public:
    // Pays one video in full, then delivers a second notice through the given function. The first
    // payment is settled before that, so the repeat meets a video that has already paid and not
    // one whose request is still on its way.
    void PaysOnce(const std::function<void()>& again) {
        AtHub();
        Watch(CurrentVideoFrom::active);
        ASSERT_TRUE(Adverts().FinishWithReward());
        ASSERT_TRUE(Settled());
        again();
        ASSERT_TRUE(Settled());
        // One request on the server and one log line together show that the second notice arrived
        // and was turned away, not that it was lost.
        EXPECT_EQ(server().RequestCount("/player/lookAd"), 1u);
        EXPECT_EQ(
            Logged("Upltvmgr: a reward notice for a video that has paid already, or was never asked for; "
                   "ignored"),
            1u);
        EXPECT_EQ(test().ErrorCount(), 0u);
    }
};

TEST_F(UpltvmgrOnceTest, ASecondNoticeOfTheMediationIsIgnored) {
    PaysOnce([this] { ASSERT_TRUE(Adverts().SendDuplicateReward()); });
}

TEST_F(UpltvmgrOnceTest, TheAndroidSidesNoticeAfterTheMediationsIsIgnored) {
    PaysOnce([this] { world().PostMessage("Common(Clone)", "KWZJiLiSuccess", ""); });
}

TEST_F(UpltvmgrTest, AVideoClosedBeforeItsRewardStillPaysOnce) {
    AtHub();
    // The close notice now comes before the reward, so closing must not make the manager forget
    // which source is still owed.
    Adverts().SetRewardOrder(engine::device::LocalAdvertMediation::RewardOrder::ClosedThenRewarded);
    Watch(CurrentVideoFrom::Wish);
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server().RequestCount("/player/wish"), 1u);
    EXPECT_FALSE(Manager().videoResponse);
}

TEST_F(UpltvmgrTest, TheCallbackOfASingleItemStaysForItsOwnVideoOnly) {
    AtHub();
    int called = 0;
    Adverts().SetRewardedVideoReady(true);
    // The callback is stored with the request and outlives the early close of its video.
    Manager().PlayJiLi(CurrentVideoFrom::BodySingle, [&called] { ++called; });
    ASSERT_TRUE(Adverts().CloseWithoutReward());
    ASSERT_TRUE(Settled());
    Watch(CurrentVideoFrom::Wish);
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    // The Wish video paid its own request and left the stored callback alone.
    EXPECT_EQ(called, 0);
    EXPECT_EQ(server().RequestCount("/player/wish"), 1u);
    ASSERT_TRUE(Manager().singleAdsBack);
    // Watch passes a null callback, yet the one stored by the first request runs. A null therefore
    // does not replace a stored callback, and the item is paid by its own kind of video.
    Watch(CurrentVideoFrom::BodySingle);
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(called, 1);
}

// A reply of the same event that the manager did not ask for (a panel's own sign-in, wheel or slot
// request) neither ends a pending video nor reports a reward.
TEST_F(UpltvmgrTest, APlainReplyOfARewardEventIsNotTheManagers) {
    AtHub();
    Watch(CurrentVideoFrom::Wish);
    ASSERT_TRUE(Manager().videoResponse);
    // Sent straight through the HTTP manager, as a panel would do it, so these replies carry
    // reward events without belonging to a video.
    http().Send(EventType::Sign, zereziv::SendMsg::Sign{0}, true, false);
    http().Send(EventType::DrawWheels, zereziv::SendMsg::DrawWheels{}, true, false);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Manager().videoResponse);
    EXPECT_TRUE(PublisherEvents("Ads_request_reward_success").empty());
    // The video's own reward reply is reported.
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(PublisherEvents("Ads_request_reward_success"), std::vector<std::string>{"Wish"});
    // The flag falls only now, with the reply to the video's own request.
    EXPECT_FALSE(Manager().videoResponse);
}

TEST_F(UpltvmgrTest, AFailedRewardRequestClearsThePendingFlagAndAPlainOneDoesNot) {
    AtHub();
    AddRule(R"({"path": "/player/wish", "action": "hang"})");
    // An unanswered request ends as a transport failure after a second.
    http().transportTime = 1.0f;
    Watch(CurrentVideoFrom::Wish);
    ASSERT_TRUE(Adverts().FinishWithReward());
    test().Step();
    // The reward's request has to be under way before the next video is asked for, or the two
    // would not overlap.
    ASSERT_EQ(http().RequestsInFlight(), 1u);
    // The player asks for the next video before the reward's request has failed.
    Watch(CurrentVideoFrom::TurnTable);
    ASSERT_TRUE(Manager().videoResponse);
    ASSERT_TRUE(RunUntil([this] { return http().RequestsInFlight() == 0; }));
    // The flag was raised again by the TurnTable video, but the failure of the earlier Wish reward
    // lowers it all the same.
    EXPECT_FALSE(Manager().videoResponse);
    EXPECT_EQ(PublisherEvents("Ads_request_reward_fail").size(), 1u);
    server().control().ReleaseHangs();

    // A request the manager did not send fails: the pending video stays pending.
    AddRule(R"({"path": "/player/wish", "action": "drop"})");
    // The TurnTable video is still on screen and has to be closed before another can be shown.
    ASSERT_TRUE(Adverts().CloseWithoutReward());
    ASSERT_TRUE(Settled());
    Watch(CurrentVideoFrom::TurnTable);
    http().Send(EventType::Wish, zereziv::SendMsg::Wish{}, true, false);
    ASSERT_TRUE(RunUntil([this] { return http().RequestsInFlight() == 0; }));
    EXPECT_TRUE(Manager().videoResponse);
    // The failure of the plain request is counted as well, so the event alone does not tell whose
    // request failed. Only the pending flag makes that difference.
    EXPECT_EQ(PublisherEvents("Ads_request_reward_fail").size(), 2u);
}

TEST_F(UpltvmgrTest, TheCoolDownRestartsWithEveryVideoShown) {
    // Long frames keep the 155 seconds of waiting down to 620 steps.
    AtHub(0.25f);
    EXPECT_FALSE(Manager().canPlayChaP);
    test().StepSeconds(60.0);
    Watch(CurrentVideoFrom::Wish);
    // This makes 100 seconds since the hub and 40 since the video. The next wait brings it to 95
    // after the video, when the flag must be up.
    test().StepSeconds(40.0);
    EXPECT_FALSE(Manager().canPlayChaP) << "the first cool-down was restarted by the video";
    test().StepSeconds(55.0);
    EXPECT_TRUE(Manager().canPlayChaP);
}

TEST_F(UpltvmgrTest, TheHubsHandOverToTheMergeGameDropsTheSharedObject) {
    AtHub();
    auto& rewarded = Adverts().Notices().rewardedVideoRewarded;
    // A subscription is identified by its owner and a handler name, so the key has to be built
    // while the manager exists.
    const engine::device::HandlerKey key{&Manager(), "actionForRewardLoadSuccess"};
    ASSERT_TRUE(rewarded.IsSubscribed(key));
    Manager().DestroyADS();
    // The handler is gone as soon as DestroyADS returns, before the object itself disappears, so
    // no notice can reach a destroyed manager.
    EXPECT_FALSE(rewarded.IsSubscribed(key));
    EXPECT_EQ(Logged("VQClear"), 1u);
    // The shared object is gone after one more frame, and the HTTP manager goes with it.
    test().Step();
    EXPECT_FALSE(Upltvmgr::_instance);
    EXPECT_FALSE(HttpManager::instance);
    EXPECT_EQ(engine::GameObject::Find("Common(Clone)"), nullptr);
}

} // namespace
