#include "app/GameComponents.h"
#include "bridges/AdsController.h"
#include "device/DeviceServices.h"
#include "engine/core/Debug.h"
#include "engine/input/KeyCode.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/PackedStamp.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_GameManager;
using zereziv::Qam_PanelType;
using zereziv::Qam_Cat::PanelController;

class MergeSceneTest : public ::testing::Test {
protected:
    MergeSceneTest() {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
    }
    ~MergeSceneTest() override {
        session.reset();
        zereziv::testing::DropManagers();
    }

    engine::testing::TestWorld& test() { return session->test(); }

    // The player left the merge game this long ago.
    void LeftAgo(double seconds) {
        const auto& clock = test().wallClock();
        engine::PlayerPrefs::SetString("Qam_LastTime",
                                       engine::PackedStampText(clock.Now(), clock.TimeZone()));
        test().wallClock().Advance(engine::TimeSpan::FromSeconds(seconds));
    }

    // Opens the merge scene and runs it until its start-up has done the first offline check.
    void Enter() {
        test().world().LoadScene("Qam");
        test().Step();
        ASSERT_TRUE(StartedUp());
        // The objects made by the start-up have their first frame.
        test().Step();
    }

    // Steps frames until the manager of the scene has done its first offline check.
    bool StartedUp() {
        for (int frame = 0; frame < 300; ++frame) {
            if (Qam_GameManager::_instance != nullptr && !Qam_GameManager::_instance->isFirst) {
                return true;
            }
            test().Step();
        }
        for (const auto& entry : engine::Debug::Journal()) {
            ADD_FAILURE() << entry.text;
        }
        return false;
    }

    std::vector<Qam_PanelType> Stack() const {
        std::vector<Qam_PanelType> types;
        for (const auto& panel : Qam_DataManager::Instance()->PanelStack()) {
            types.push_back(panel->MyType());
        }
        return types;
    }

    void PressBack() {
        test().runtime().input().PressKey(engine::KeyCode::Escape);
        // The key goes down in this frame and up in the next.
        test().Step(2);
    }

    // The error lines so far, to show with a failure.
    static std::string Errors() {
        std::string lines;
        for (const auto& entry : engine::Debug::Journal()) {
            if (entry.level == engine::LogLevel::Error) {
                lines += entry.text + "\n";
            }
        }
        return lines;
    }

    std::string ActiveScene() { return test().world().activeScene()->name(); }

    std::unique_ptr<zereziv::testing::GameSession> session =
        std::make_unique<zereziv::testing::GameSession>();
};

TEST_F(MergeSceneTest, AFirstVisitBuildsEveryPanelAndOpensNoOfflinePanel) {
    Enter();
    const auto data = Qam_DataManager::Instance();
    EXPECT_EQ(data->PanelDic().size(), 18u);
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(data->ExitTime, 0);
    EXPECT_EQ(data->BallTable.size(), 50u);
    EXPECT_FALSE(data->LanguageDict.empty());
    EXPECT_EQ(data->GamePool().cache["BlickEffect"].size(), 1u);
    const auto* coins = test().Find("MainPanel(Clone)/UI/Coin/OwnCoin")->GetComponent<engine::Text>();
    EXPECT_EQ(coins->text, "20.00K");
    EXPECT_FALSE(test().Find("MainPanel(Clone)/UI/Power/PowerTimeText"));
    EXPECT_EQ(session->devices().journal().Count("ads", "Init"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeSceneTest, TimeAwayAboveAMinuteOpensTheOfflinePanelWithAtMostEightHours) {
    const struct {
        const char* name;
        double away;
        int exitTime;
        bool offline;
    } cases[] = {{"sixty seconds", 60, 0, false},
                 {"sixty-one seconds", 61, 61, true},
                 {"three days", 3 * 86400, 28800, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.reset();
        zereziv::testing::DropManagers();
        session = std::make_unique<zereziv::testing::GameSession>();
        LeftAgo(c.away);
        Enter();
        EXPECT_EQ(Qam_DataManager::Instance()->ExitTime, c.exitTime);
        EXPECT_EQ(Stack().size(), c.offline ? 2u : 1u);
        EXPECT_EQ(PanelController::Instance()->IsOnTop(Qam_PanelType::Offline), c.offline);
        EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
    }
}

TEST_F(MergeSceneTest, TheFocusDuringStartUpWaitsForTheStartUpsOwnCheck) {
    test().world().LoadScene("Qam");
    test().Step();
    ASSERT_NE(Qam_GameManager::_instance, nullptr);
    ASSERT_TRUE(Qam_GameManager::_instance->isFirst);
    test().AwayFor(120);
    ASSERT_TRUE(StartedUp());
    // One offline panel, from the start-up's check of the stamp that the focus loss wrote.
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Offline}));

    PanelController::Instance()->BackFunction();
    test().AwayFor(120);
    test().Step();
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Offline}));
    EXPECT_EQ(Qam_DataManager::Instance()->ExitTime, 120);
}

TEST_F(MergeSceneTest, TheBackKeyClosesTheTopPanelButNeverTheMainScreen) {
    Enter();
    PressBack();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    PanelController::Instance()->EnterPanel(Qam_PanelType::Store);
    PanelController::Instance()->EnterPanel(Qam_PanelType::Set);
    PressBack();
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Store}));
    PressBack();
    PressBack();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeSceneTest, LeavingStoresTheStampAndChangesTheSceneAfterHalfASecondOfGameTime) {
    Enter();
    const auto before = Qam_DataManager::Instance();
    test().wallClock().Advance(engine::TimeSpan::FromSeconds(30));
    test()
        .Find("MainPanel(Clone)/UI/DownButtonList/GameButton")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    const auto& clock = test().wallClock();
    EXPECT_EQ(engine::PlayerPrefs::GetString("Qam_LastTime"),
              engine::PackedStampText(clock.Now(), clock.TimeZone()));
    // The store stays until the scene goes.
    EXPECT_EQ(Qam_DataManager::Instance(), before);

    // Paused, the game time stands still and the scene stays.
    test().world().clock().SetTimeScale(0.0f);
    test().StepSeconds(2.0);
    EXPECT_EQ(ActiveScene(), "Qam");
    test().world().clock().SetTimeScale(1.0f);
    test().StepSeconds(0.4);
    EXPECT_EQ(ActiveScene(), "Qam");
    test().StepSeconds(0.2);
    test().Step();
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_NE(Qam_DataManager::Instance(), before);
    EXPECT_TRUE(Qam_DataManager::Instance()->PanelStack().empty());
}

TEST_F(MergeSceneTest, ASecondVisitBuildsEverythingAfresh) {
    Enter();
    const auto firstStore = Qam_DataManager::Instance();
    Qam_GameManager::_instance->LoadScene("Qam");
    test().StepSeconds(0.6);
    test().Step();
    ASSERT_TRUE(StartedUp());
    EXPECT_NE(Qam_DataManager::Instance(), firstStore);
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(Qam_DataManager::Instance()->PanelDic().size(), 18u);
    EXPECT_EQ(session->devices().journal().Count("ads", "Init"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST(TabletTest, ThreeTimesTheDensityDecidesAndNoDensityIsATablet) {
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
