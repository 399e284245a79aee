/*
 * Runs the merge scene from loading to leaving and checks its panels, offline time, back key and
 * scene change. The state under test is spread over the manager's static instance, the shared data
 * store, the player preferences and a manual wall clock. Preferences and clock are set before the
 * scene is entered, because its start-up does the first offline check. Time away is measured on
 * the wall clock, while leaving waits on game time, which can be paused.
 */
#include "MergeSceneFixture.h"

#include "bridges/AdsController.h"
#include "core/CallBackToken.h"
#include "device/DeviceServices.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/text/PackedStamp.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/core/EventCenter.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_MainPanelCtr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_GameManager;
using zereziv::Qam_PanelType;
using zereziv::Qam_Cat::PanelController;

using MergeSceneTest = MergeSceneFixture;

// What the scene holds when the start-up broadcasts Init.
struct StartUpRecord {
    bool heard = false;
    bool beforeOfflineCheck = false;
    std::size_t balls = 0;
    std::vector<std::string> made;
};

TEST_F(MergeSceneTest, AFirstVisitBuildsEveryPanelAndTheTutorialInOrderAndOpensNoOfflinePanel) {
    StartUpRecord record;
    // Identifies the subscription. Two lambdas cannot be compared, so the removal below passes
    // this token with an empty lambda.
    const zereziv::CallBackToken probe;
    // Subscribed before the scene loads, because Init is broadcast during the start-up.
    zereziv::Qam_Cat::EventCenter::AddListener(zereziv::Qam_Cat::EventType::Init,
                                               zereziv::Qam_Cat::CallBack<>(probe, [&record] {
                                                   const auto& manager = Qam_GameManager::_instance;
                                                   record.heard = true;
                                                   // Still true here means that Init comes ahead of the
                                                   // first offline check.
                                                   record.beforeOfflineCheck = manager->isFirst;
                                                   record.balls = Qam_DataManager::Instance()->BallTable.size();
                                                   for (const auto* child : manager->transform().children()) {
                                                       record.made.push_back(child->name());
                                                   }
                                               }));
    Enter();
    zereziv::Qam_Cat::EventCenter::RemoveListener(zereziv::Qam_Cat::EventType::Init,
                                                  zereziv::Qam_Cat::CallBack<>(probe, [] {}));

    // Without the broadcast the record holds just its defaults, and the checks below would mean
    // nothing.
    ASSERT_TRUE(record.heard);
    EXPECT_TRUE(record.beforeOfflineCheck);
    EXPECT_EQ(record.balls, 50u);
    std::vector<std::string> expected{"mask", "MainPanel(Clone)"};
    for (const char* path : Qam_GameManager::PanelPaths()) {
        // Turns a resource path into the name of its instance: "Panel/X" loses its prefix and
        // becomes "X(Clone)".
        expected.push_back(std::string(path).substr(std::string("Panel/").size()) + "(Clone)");
    }
    expected.push_back("Guide(Clone)");
    expected.push_back("OfflinePanel(Clone)");
    // Compares the order as well as the names: mask and main panel, the listed panels, the
    // tutorial, and the offline panel last.
    EXPECT_EQ(record.made, expected);

    const auto data = Qam_DataManager::Instance();
    EXPECT_EQ(data->PanelDic().size(), 18u);
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(data->ExitTime, 0);
    EXPECT_FALSE(data->LanguageDict.empty());
    EXPECT_EQ(data->GamePool().cache["BlickEffect"].size(), 1u);
    EXPECT_NE(Guide(), nullptr);
    EXPECT_FALSE(data->GameData().IsGuide());
    // The visit is recorded at once, even though the tutorial is unfinished.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("havePlayed", 0), 1);
    ASSERT_NE(Qam_GameManager::_instance->mainPanelCtr, nullptr);
    EXPECT_EQ(Qam_GameManager::_instance->mainPanelCtr->guideImage1->gameObject().name(), "MakeButton");
    const auto* coins = test().Find("MainPanel(Clone)/UI/Coin/OwnCoin")->GetComponent<engine::Text>();
    EXPECT_EQ(coins->text, "20.00K");
    EXPECT_FALSE(test().Find("MainPanel(Clone)/UI/Power/PowerTimeText"));
    EXPECT_EQ(session->devices().journal().Count("ads", "Init"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeSceneTest, TimeAwayAboveAMinuteOpensTheOfflinePanelWithAtMostEightHours) {
    const struct {
        // The limits from both sides: 60 seconds is not above a minute and counts as 0, 61 counts
        // in full, and three days, 259200 seconds, are cut to 28800.
        const char* name;
        double away;
        int exitTime;
        bool offline;
    } cases[] = {{"sixty seconds", 60, 0, false},
                 {"sixty-one seconds", 61, 61, true},
                 {"three days", 3 * 86400, 28800, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own session, or the panels and exit time of the row before would
        // still be there.
        Restart();
        // Writes the stamp and then moves the clock on, so it has to run before the start-up reads
        // the stamp.
        LeftAgo(c.away);
        Enter();
        EXPECT_EQ(Qam_DataManager::Instance()->ExitTime, c.exitTime);
        // Two panels are the main one with the offline panel above it.
        EXPECT_EQ(Stack().size(), c.offline ? 2u : 1u);
        EXPECT_EQ(PanelController::Instance()->IsOnTop(Qam_PanelType::Offline), c.offline);
        EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
    }
}

TEST_F(MergeSceneTest, TheFocusDuringStartUpWaitsForTheStartUpsOwnCheck) {
    test().world().LoadScene("Qam");
    // One frame is enough for the manager to exist but not for the start-up to end. The two
    // assertions below hold the test to that window.
    test().Step();
    ASSERT_NE(Qam_GameManager::_instance, nullptr);
    ASSERT_TRUE(Qam_GameManager::_instance->isFirst);
    test().AwayFor(120);
    ASSERT_TRUE(StartedUp());
    // One offline panel, from the start-up's check of the stamp that the focus loss wrote.
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Offline}));

    // Closes the offline panel, so that the next absence has to open it again.
    PanelController::Instance()->BackFunction();
    test().AwayFor(120);
    test().Step();
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Offline}));
    // Only the latest absence counts: 120, not the 240 of both together.
    EXPECT_EQ(Qam_DataManager::Instance()->ExitTime, 120);
}

TEST_F(MergeSceneTest, TheBackKeyClosesTheTopPanelButNeverTheMainScreen) {
    TutorialDone();
    Enter();
    const std::string nothing = "Qam_Cat.PanelController: nothing to close above the main panel";
    PressBack();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(test().CountLog(nothing), 1u);
    // With Store and then Set opened, the stack is Main, Store, Set. The first press takes off Set
    // and the second Store.
    PanelController::Instance()->EnterPanel(Qam_PanelType::Store);
    PanelController::Instance()->EnterPanel(Qam_PanelType::Set);
    PressBack();
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Store}));
    PressBack();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    // Presses that closed a panel add no line. The next one finds just the main panel and brings
    // the count to 2.
    EXPECT_EQ(test().CountLog(nothing), 1u);
    PressBack();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(test().CountLog(nothing), 2u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

// Reads the merge store from its destroy hook, as a panel that saves on the way out would.
class StoreReader : public engine::MonoBehaviour {
public:
    // Static, because the component dies with the scene. It also keeps the store alive until the
    // test has compared it.
    static inline std::shared_ptr<Qam_DataManager> seen;
    static inline std::size_t panels = 0;
    void OnDestroy() override {
        seen = Qam_DataManager::Instance();
        panels = seen->PanelStack().size();
    }
};

TEST_F(MergeSceneTest, LeavingStoresTheStampAndChangesTheSceneAfterHalfASecondOfGameTime) {
    TutorialDone();
    Enter();
    // Holding the old store keeps its address from being reused, so a different pointer later
    // really means a new store.
    const auto before = Qam_DataManager::Instance();
    const auto adverts = zereziv::AdsController::Instance();
    // The last object of the scene to go.
    test().Find("Canvas/Clouds")->AddComponent<StoreReader>();
    // The clouds have opened.
    test().StepSeconds(2.0);
    const auto* cloud = &test().Find("Canvas/Clouds/cloud_top")->transform();
    const engine::Vector3 opened = cloud->position();
    // Moves the clock away from the time of any earlier stamp, so a match below shows that the
    // click wrote a new one.
    test().wallClock().Advance(engine::TimeSpan::FromSeconds(30));
    test()
        .Find("MainPanel(Clone)/UI/DownButtonList/GameButton")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    const auto& clock = test().wallClock();
    // No frame has run since the click, so the stamp is written within the click itself and not
    // when the scene changes.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Qam_LastTime"),
              engine::PackedStampText(clock.Now(), clock.TimeZone()));
    // The store stays until the scene goes.
    EXPECT_EQ(Qam_DataManager::Instance(), before);
    test().Step(6);
    EXPECT_NE(cloud->position(), opened) << "the clouds close over the scene";

    // Paused, the game time stands still and the scene stays.
    test().world().clock().SetTimeScale(0.0f);
    // Two seconds are four times the delay, so a wait on anything but scaled game time would have
    // changed the scene here.
    test().StepSeconds(2.0);
    EXPECT_EQ(ActiveScene(), "Qam");
    test().world().clock().SetTimeScale(1.0f);
    // Together with the six frames before the pause this is still short of half a second; the next
    // 0.2 seconds go past it.
    test().StepSeconds(0.3);
    EXPECT_EQ(ActiveScene(), "Qam");
    test().StepSeconds(0.2);
    test().Step();
    EXPECT_EQ(ActiveScene(), "Start");
    // The scene's destroy hooks had the store it ran on; the next scene has a fresh one.
    EXPECT_EQ(StoreReader::seen, before);
    // The main panel was still on the stack when the destroy hook ran, so the store had not been
    // emptied before that.
    EXPECT_EQ(StoreReader::panels, 1u);
    // A static pointer would otherwise keep the old store alive beyond this test.
    StoreReader::seen.reset();
    EXPECT_NE(Qam_DataManager::Instance(), before);
    EXPECT_TRUE(Qam_DataManager::Instance()->PanelStack().empty());
    EXPECT_TRUE(Qam_DataManager::Instance()->GamePool().cache.empty());
    // Unlike the store, the adverts controller carries over from one scene to the next.
    EXPECT_EQ(zereziv::AdsController::Instance(), adverts);
}

TEST_F(MergeSceneTest, ASecondVisitBuildsEverythingAfreshWithoutTheTutorial) {
    Enter();
    ASSERT_NE(Guide(), nullptr);
    const auto firstStore = Qam_DataManager::Instance();
    Qam_GameManager::_instance->LoadScene("Qam");
    // Longer than the half second that leaving takes. The old manager has already started up, so
    // StartedUp would accept it at once if the scene had not changed yet.
    test().StepSeconds(0.6);
    test().Step();
    ASSERT_TRUE(StartedUp());
    EXPECT_NE(Qam_DataManager::Instance(), firstStore);
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(Qam_DataManager::Instance()->PanelDic().size(), 18u);
    // Two visits, yet the adverts are initialised once.
    EXPECT_EQ(session->devices().journal().Count("ads", "Init"), 1u);
    // A tutorial left unfinished is not shown again.
    EXPECT_TRUE(Qam_DataManager::Instance()->GameData().IsGuide());
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST(TabletTest, ThreeTimesTheDensityDecidesAndNoDensityIsATablet) {
    // The limit is three times the density. At 400 it is 1200, so 1080 is a phone; at 120 it is
    // 360, so 1536 is a tablet; at 0 it is 0, which any screen exceeds. Both phones have a height
    // above their limit (2340 over 1200, 1280 over 960), so a rule that used the longer side would
    // fail here.
    const struct {
        int width;
        int height;
        float dpi;
        bool tablet;
    } cases[] = {{1080, 2340, 400.0f, false},
                 {1536, 2048, 120.0f, true},
                 {1080, 1920, 0.0f, true},
                 {2560, 1600, 130.0f, true},
                 {720, 1280, 320.0f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Qam_GameManager::IsTablet(c.width, c.height, c.dpi), c.tablet)
            << c.width << "x" << c.height;
    }
}

} // namespace
