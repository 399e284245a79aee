/*
 * Starts the game on a data folder and checks which scene it opens first. A stored choice of 1
 * leads to "Menu" and 2 to "Start"; without one, a random draw decides and its result is stored.
 * StartGame() builds a whole runtime for each start, so two calls on one folder act as two
 * launches by the same player. The menu test uses the fixture's world instead.
 */
#include "BootFixture.h"

#include "core/Check.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/TempFolder.h"
#include "engine/time/Clock.h"

#include <optional>

namespace {

using boottest::BootFixture;

struct StartUp {
    std::string scene;
    int stored = 0;
    // True when the start took the queued number, which tells a fresh draw from a stored choice.
    bool drew = false;
    std::size_t errors = 0;
};

// One start of the game on a data folder: the boot scene, then the scene it chose.
StartUp StartGame(const std::filesystem::path& dataDir, std::optional<int> storedBefore, std::optional<int> draw) {
    engine::RuntimeOptions options;
    options.resourceRoot = boottest::GameResources();
    options.buildScenes = boottest::BuildScenes();
    options.dataDir = dataDir.string();
    options.seed = 3;
    // Time moves only through Advance(), so each Frame() below covers exactly a sixtieth of a
    // second.
    auto clock = std::make_shared<engine::ManualRealTime>();
    options.realTime = clock;
    options.application.systemLanguage = "English";
    engine::Runtime runtime(options);
    // Has to come before Boot(), as the boot scene reads the choice in its first frame.
    if (storedBefore) {
        engine::PlayerPrefs::SetInt(zereziv::Check::HasGameKey, *storedBefore);
    }
    if (draw) {
        runtime.random().QueueInt(*draw);
    }
    boottest::AddPlaceholderArt(runtime.world().resources());
    runtime.Boot();
    // The boot scene's first frame makes the choice; the chosen scene loads in the next one.
    clock->Advance(1.0 / 60.0);
    runtime.Frame();
    StartUp result;
    // Without a queued number the count is zero too, so that case must be ruled out first.
    result.drew = draw.has_value() && runtime.random().queuedCount() == 0;
    // A number left over would otherwise be handed to whatever draws in the chosen scene's first
    // frame.
    runtime.random().ClearQueue();
    clock->Advance(1.0 / 60.0);
    runtime.Frame();
    result.scene = runtime.world().activeScene() != nullptr ? runtime.world().activeScene()->name() : "";
    result.stored = engine::PlayerPrefs::GetInt(zereziv::Check::HasGameKey, 0);
    result.errors = engine::Debug::Count(engine::LogLevel::Error);
    runtime.world().Shutdown();
    return result;
}

using CheckTest = BootFixture;

TEST_F(CheckTest, TheBootSceneChoosesTheFirstSceneFromTheStoredChoice) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        std::optional<int> draw;
        const char* scene;
        int storedAfter;
        // The draw splits between 50 and 51: up to 50 gives "Menu" and stores 1, above it gives
        // "Start" and stores 2. A stored 0 counts as undecided, just like a missing entry.
        bool drew;
    } cases[] = {
        {"stored 2", 2, 7, "Start", 2, false},
        {"stored 1", 1, 93, "Menu", 1, false},
        {"undecided, draw 51", std::nullopt, 51, "Start", 2, true},
        {"undecided, draw 100", 0, 100, "Start", 2, true},
        {"undecided, draw 50", std::nullopt, 50, "Menu", 1, true},
        {"undecided, draw 1", 0, 1, "Menu", 1, true},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no choice carries over from the one before.
        engine::testing::TempFolder folder{"zereziv-boot-case"};
        engine::Debug::ClearJournal();
        const auto start = StartGame(folder.path(), c.stored, c.draw);
        EXPECT_EQ(start.scene, c.scene) << c.name;
        EXPECT_EQ(start.stored, c.storedAfter) << c.name;
        EXPECT_EQ(start.drew, c.drew) << c.name;
        EXPECT_EQ(start.errors, 0u) << c.name;
    }
}

TEST_F(CheckTest, AChoiceOnceStoredSendsEveryLaterStartToTheSameScene) {
    struct Case {
        const char* name;
        int firstDraw;
        int laterDraw;
        const char* scene;
    } cases[] = {
        {"dress-up first", 75, 12, "Start"},
        {"menu first", 12, 75, "Menu"},
    };
    for (const auto& c : cases) {
        engine::testing::TempFolder folder{"zereziv-boot-twice"};
        const auto first = StartGame(folder.path(), std::nullopt, c.firstDraw);
        // Stores nothing beforehand, so the choice can only come from the first start. The later
        // draw would pick the other scene: after 75 stored "Start", drawing 12 would give "Menu".
        const auto second = StartGame(folder.path(), std::nullopt, c.laterDraw);
        EXPECT_EQ(first.scene, c.scene) << c.name;
        EXPECT_EQ(second.scene, c.scene) << c.name;
        EXPECT_FALSE(second.drew) << c.name << ": the second start drew again";
    }
}

TEST_F(CheckTest, TheMenuButtonLeadsToTheDressUpGame) {
    MakeWorld();
    LoadScene("Menu");
    ASSERT_EQ(ActiveScene(), "Menu");
    auto* button = test().Find("Canvas/dressBtn");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Press();
    // The press only asks for the scene; it is loaded in the next frame.
    test().Step();
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
