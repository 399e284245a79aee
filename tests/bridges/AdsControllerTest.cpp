#include "bridges/AdsController.h"
#include "bridges/ADS_Ironsources.h"
#include "bridges/AdvertSettings.h"
#include "device/DeviceServices.h"
#include "device/LocalAdvertMediation.h"
#include "engine/core/Debug.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::device::LocalAdvertMediation;
using zereziv::ADS_Ironsources;
using zereziv::AdsController;

class AdsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Init keeps the first back end it is given, so a controller left over from an earlier
        // test would ignore the one built here.
        zereziv::testing::DropManagers();
        session = std::make_unique<zereziv::testing::GameSession>();
        const auto settings = zereziv::AdvertSettings::Read();
        backEnd = std::make_shared<ADS_Ironsources>(settings.applicationKey, settings.networkApplicationId,
                                                    "DefaultInterstitial", "DefaultBanner");
        AdsController::Instance()->Init(backEnd);
    }
    void TearDown() override {
        // The managers go while the session they worked in still exists.
        zereziv::testing::DropManagers();
        session.reset();
    }

    LocalAdvertMediation& adverts() { return session->devices().adverts(); }
    std::size_t Count(const char* operation) { return session->devices().journal().Count("ads", operation); }
    // The service's notices reach the game in the next frame's device phase.
    void Frame() { session->test().Step(); }
    zereziv::IAds& ads() { return *AdsController::Instance()->AdsInstance; }

    std::unique_ptr<zereziv::testing::GameSession> session;
    std::shared_ptr<ADS_Ironsources> backEnd;
    std::vector<std::string> paid;
};

TEST_F(AdsControllerTest, TheFirstBackEndStaysAndTheServiceStartsOnce) {
    ASSERT_EQ(Count("Init"), 1u);
    const auto entries = session->devices().journal().EntriesOf("ads");
    EXPECT_EQ(entries[0].arguments,
              (std::vector<std::string>{zereziv::AdvertSettings::Read().applicationKey, "rewardedVideo",
                                        "interstitial", "offerwall", "banner"}));
    // SetUp has already called Init, so this second back end must be ignored: the instance and the
    // count of service starts both stay as they were.
    AdsController::Instance()->Init(std::make_shared<ADS_Ironsources>("00000000", "", "", ""));
    EXPECT_EQ(AdsController::Instance()->AdsInstance, backEnd);
    EXPECT_EQ(Count("Init"), 1u);
    EXPECT_EQ(session->test().ErrorCount(), 0u);
}

TEST_F(AdsControllerTest, NoVideoReadyAnswersFalseAndWaitsForNothing) {
    adverts().SetRewardedVideoReady(false);
    EXPECT_FALSE(ads().PlayStimulateAds([this] { paid.push_back("energy"); }, "ads_energyAdd"));
    // A refused request must not leave its callback behind, or the reward of a later video could
    // pay it.
    EXPECT_FALSE(backEnd->HasStimulateAction());
    EXPECT_EQ(Count("ShowRewardedVideo"), 0u);
}

TEST_F(AdsControllerTest, AVideoPaysItsCallbackOnceEvenWhenTheRewardIsRepeated) {
    adverts().SetRewardedVideoReady(true);
    // Emptied so that entry 0 below is the line the request itself writes.
    engine::Debug::ClearJournal();
    ASSERT_TRUE(ads().PlayStimulateAds([this] { paid.push_back("energy"); }, "ads_energyAdd"));
    EXPECT_EQ(adverts().ShowingPlacement(), "ads_energyAdd");
    EXPECT_EQ(Count("LoadDemandOnlyRewardedVideo"), 1u);
    ASSERT_TRUE(adverts().FinishWithReward());
    Frame();
    EXPECT_EQ(paid, std::vector<std::string>{"energy"});
    // The first reward used up the stored callback, so the repeated notice finds nothing to run.
    ASSERT_TRUE(adverts().SendDuplicateReward());
    Frame();
    EXPECT_EQ(paid, std::vector<std::string>{"energy"});
    EXPECT_FALSE(backEnd->HasStimulateAction());
    ASSERT_FALSE(engine::Debug::Journal().empty());
    EXPECT_EQ(engine::Debug::Journal()[0].text, "VQ:ads_energyAdd");
}

TEST_F(AdsControllerTest, OnlyTheLatestRequestCanBeRewarded) {
    adverts().SetRewardedVideoReady(true);
    ASSERT_TRUE(ads().PlayStimulateAds([this] { paid.push_back("first"); }, "ads_freeCoin"));
    ASSERT_TRUE(adverts().CloseWithoutReward());
    Frame();
    // The new request replaces the callback of the closed one, and its empty placement name falls
    // back to the default placement.
    ASSERT_TRUE(ads().PlayStimulateAds([this] { paid.push_back("second"); }, ""));
    EXPECT_EQ(adverts().ShowingPlacement(), LocalAdvertMediation::DefaultRewardedPlacement);
    ASSERT_TRUE(adverts().FinishWithReward());
    Frame();
    EXPECT_EQ(paid, std::vector<std::string>{"second"});
}

TEST_F(AdsControllerTest, AClearedRequestIgnoresALateReward) {
    adverts().SetRewardedVideoReady(true);
    ASSERT_TRUE(ads().PlayStimulateAds([this] { paid.push_back("wheel"); }, "ads_turn"));
    // Cleared while the video is still on screen: the reward arrives later, runs nothing and logs
    // no error.
    ads().ClearEvent();
    ASSERT_TRUE(adverts().FinishWithReward());
    Frame();
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(session->test().ErrorCount(), 0u);
}

} // namespace
