#pragma once

#include "app/GameComponents.h"
#include "engine/core/Debug.h"
#include "engine/input/KeyCode.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/PackedStamp.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/PointerInjector.h"
#include "merge/core/Guide.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The merge scene headless on the game's resources, with the manual wall clock.
class MergeSceneFixture : public ::testing::Test {
protected:
    MergeSceneFixture() {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        zereziv::testing::DropManagers();
    }
    ~MergeSceneFixture() override {
        session.reset();
        zereziv::testing::DropManagers();
    }

    engine::testing::TestWorld& test() { return session->test(); }

    // A fresh game, as after a restart of the app.
    void Restart(engine::testing::TestWorldOptions options = zereziv::testing::GameSession::GameOptions()) {
        session.reset();
        zereziv::testing::DropManagers();
        session = std::make_unique<zereziv::testing::GameSession>(std::move(options));
    }

    // The player left the merge game this long ago.
    void LeftAgo(double seconds) {
        const auto& clock = test().wallClock();
        engine::PlayerPrefs::SetString("Qam_LastTime", engine::PackedStampText(clock.Now(), clock.TimeZone()));
        test().wallClock().Advance(engine::TimeSpan::FromSeconds(seconds));
    }

    // A player who has been in the merge game before and finished its tutorial.
    static void TutorialDone() {
        engine::PlayerPrefs::SetInt("havePlayed", 1);
        engine::PlayerPrefs::SetInt("isGuide", 1);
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
            if (zereziv::Qam_GameManager::_instance != nullptr && !zereziv::Qam_GameManager::_instance->isFirst) {
                return true;
            }
            test().Step();
        }
        for (const auto& entry : engine::Debug::Journal()) {
            ADD_FAILURE() << entry.text;
        }
        return false;
    }

    std::vector<zereziv::Qam_PanelType> Stack() const {
        std::vector<zereziv::Qam_PanelType> types;
        for (const auto& panel : zereziv::Qam_DataManager::Instance()->PanelStack()) {
            types.push_back(panel->MyType());
        }
        return types;
    }

    void PressBack() {
        test().runtime().input().PressKey(engine::KeyCode::Escape);
        // The key goes down in this frame and up in the next.
        test().Step(2);
    }

    // A tap at the object's place on the screen, through the real event system.
    bool Tap(const std::string& path) {
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(path);
    }

    // The scene's tutorial mask, none when there is none.
    zereziv::Qam_Cat::Guide* Guide() { return engine::FindObjectOfType<zereziv::Qam_Cat::Guide>(test().world()); }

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

    std::unique_ptr<zereziv::testing::GameSession> session = std::make_unique<zereziv::testing::GameSession>();
};
