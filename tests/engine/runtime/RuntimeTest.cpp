/*
 * Runs the engine's runtime services against a test world: saved preferences, boot and application
 * facts, clocks, random numbers, resources, pointer input and tweens. The fixture builds a fresh
 * world for each test, and the static engine calls in the test bodies act on that world. Time
 * moves when a test steps it, so what is checked before and after a step shows in which frame an
 * effect lands. A last test reads the application settings file without any world.
 */
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/prefs/Preferences.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Tweens.h"
#include "engine/runtime/ApplicationSettings.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Camera.h"
#include "engine/ui/IMouseHandler.h"
#include "engine/ui/PointerInjector.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Writes the mouse events its collider receives.
class Sticker : public engine::MonoBehaviour, public engine::IMouseHandler {
public:
    std::vector<std::string> events;
    void OnMouseDown() override { events.push_back("down"); }
    void OnMouseDrag() override { events.push_back("drag"); }
    void OnMouseUp() override { events.push_back("up"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_TEST_DATA_DIR;
        // The order gives the build indices: Boot is 0, the scene that Boot() loads.
        options.buildScenes = {"Boot", "Start"};
        test_ = std::make_unique<engine::testing::TestWorld>(options);
    }
    engine::testing::TestWorld& test() { return *test_; }

    // Reads one key straight from the database file, bypassing the store.
    bool StoredOnDisk(const std::string& key) {
        sqlite3* db = nullptr;
        const auto file = test().runtime().prefs().databaseFile();
        // Read-only, so looking for a key can't create the database.
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?", -1, &statement, nullptr);
        bool found = false;
        // Preparing fails and leaves no statement if the file or its table isn't there yet; the
        // key then counts as not stored.
        if (statement != nullptr) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            found = sqlite3_step(statement) == SQLITE_ROW;
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return found;
    }

    std::unique_ptr<engine::testing::TestWorld> test_;
};

TEST_F(RuntimeTest, PreferencesReachTheDiskAtTheEndOfTheFrameThatChangedThem) {
    PlayerPrefs::SetInt("HASGAME", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("HASGAME", 0), 2);
    // The new value is readable at once from memory, while the disk gets it at the end of the
    // frame.
    EXPECT_FALSE(StoredOnDisk("HASGAME"));
    test().Step();
    EXPECT_TRUE(StoredOnDisk("HASGAME"));

    PlayerPrefs::SetString("lastLogin", "12/27/2026 12:00:00");
    test().world().LoadScene("Start"); // a scene load saves before the scene changes
    test().runtime().Frame();
    EXPECT_TRUE(StoredOnDisk("lastLogin"));
    PlayerPrefs::SetFloat("volume", 0.5f);
    // Losing focus saves at once, with no frame stepped before the check.
    test().world().SendFocus(false);
    EXPECT_TRUE(StoredOnDisk("volume"));
}

TEST_F(RuntimeTest, BootLoadsBuildIndexZeroAndApplicationFactsAreSettings) {
    test().runtime().Boot();
    test().Step();
    EXPECT_EQ(test().world().activeScene()->name(), "Boot");
    EXPECT_NE(GameObject::Find("Check"), nullptr);
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_EQ(engine::Application::version(), "2.3.4");
    EXPECT_EQ(engine::Application::identifier(), "org.example.probe");
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_EQ(engine::Application::persistentDataPath(), test().dataFolder().string());
    // Quitting raises a request that the world reports; the test goes on running after it.
    engine::Application::Quit();
    EXPECT_TRUE(test().world().quitRequested());
}

TEST_F(RuntimeTest, AwayForMovesRealTimeAndTheWallClockButCapsTheNextFrameDelta) {
    const auto before = engine::WallClock::Current()->UtcNow();
    const double realBefore = test().world().clock().realtimeSinceStartup();
    // Both clocks jump by the full hour at once, before a frame runs.
    test().AwayFor(3600.0);
    EXPECT_NEAR((engine::WallClock::Current()->UtcNow() - before).TotalSeconds(), 3600.0, 1e-6);
    EXPECT_NEAR(test().world().clock().realtimeSinceStartup() - realBefore, 3600.0, 1e-6);
    test().Step();
    // The frame after an hour away sees a third of a second, so game logic driven by the delta
    // doesn't leap ahead.
    EXPECT_FLOAT_EQ(test().world().clock().deltaTime(), 1.0f / 3.0f);
}

TEST_F(RuntimeTest, RandomnessIsSeededAndTestsCanQueueExactValues) {
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(engine::Random::Range(1, 101));
    }
    // The old world has to be gone before SetUp builds the next; assigning over it would construct
    // the new one while the old still lived. The new world must repeat the same five numbers from
    // its seed.
    test_.reset();
    SetUp();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine::Random::Range(1, 101), first[static_cast<std::size_t>(i)]);
    }
    // A queued value is handed out by the next Range call in place of a drawn one.
    test().runtime().random().QueueInt(51);
    EXPECT_EQ(engine::Random::Range(1, 101), 51);
}

TEST_F(RuntimeTest, ResourcesLoadByPathIgnoringCaseInFolderOrderAndAsynchronously) {
    auto& resources = test().world().resources();
    auto table = resources.Load<engine::TextAsset>("tables/CODE_english");
    ASSERT_NE(table, nullptr);
    // The name takes its spelling from the file on disk, not from the path asked for.
    EXPECT_EQ(table->name(), "code_English");
    // The mixed line endings show that the text is kept as stored.
    EXPECT_EQ(table->text(), "{\"a\":1}\r\n{\"a\":2}\n");
    // A missing resource is an ordinary null result and logs no error.
    EXPECT_EQ(resources.Load<engine::TextAsset>("Tables/code_French"), nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u);

    std::vector<std::string> names;
    for (const auto& asset : resources.LoadAll<engine::TextAsset>("Sound/")) {
        names.push_back(asset->name());
    }
    // Ordinal order of the relative paths "Other/c", "Z", "a", "b".
    EXPECT_EQ(names, (std::vector<std::string>{"c", "Z", "a", "b"}));

    auto request = resources.LoadAsync<engine::TextAsset>("Tables/code_English");
    EXPECT_FALSE(request->IsDone());
    test().Step();
    EXPECT_TRUE(request->IsDone());
    // Even though the first load spelled the path differently, the request yields the same object.
    EXPECT_EQ(request->asset(), table);
    auto missing = resources.LoadAsync<engine::TextAsset>("Tables/none");
    test().Step();
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(RuntimeTest, ATouchOnA3DColliderGivesItsMouseEventsThroughTheRayCast) {
    auto& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    auto& view = camera.AddComponent<engine::Camera>();
    view.orthographic = true;
    // Half the view height: 19.2 units over 1920 pixels make 100 pixels a unit, so the touch at
    // (540, 960) hits world (0, 0) and the drag of 100 pixels ends at x = 1.
    view.orthographicSize = 9.6f;
    auto& near = GameObject::Create("Near");
    // At z = -2 this collider lies between the camera at -10 and the larger one at 0. Both cover
    // the touched point, and only the nearer may receive the events.
    near.transform().SetPosition({0, 0, -2});
    near.AddComponent<engine::BoxCollider>().size = {2, 2, 0};
    auto& nearSticker = near.AddComponent<Sticker>();
    auto& far = GameObject::Create("Far");
    far.AddComponent<engine::BoxCollider>().size = {4, 4, 0};
    auto& farSticker = far.AddComponent<Sticker>();
    test().Step();

    engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
    // Two drag steps give the two drag events between down and up.
    pointer.Drag({540, 960}, {640, 960}, 2);
    EXPECT_EQ(nearSticker.events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(farSticker.events.empty());
}

TEST_F(RuntimeTest, TransformTweensRunInTheTweenPhaseAndEndSilentlyWithTheirTarget) {
    auto& obj = GameObject::Create("Card");
    int completions = 0;
    engine::DOLocalMoveY(obj.transform(), 100.0f, 1.0f).SetEase(engine::Ease::Linear).OnComplete([&] {
        ++completions;
    });
    // Thirty frames at 60 a second are half of the one-second move, so y is about 50.
    test().Step(30);
    EXPECT_NEAR(obj.transform().localPosition().y, 50.0f, 0.01f);
    // One frame more than the remaining 30, so rounding in the summed time can't leave the move
    // unfinished.
    test().Step(31);
    EXPECT_FLOAT_EQ(obj.transform().localPosition().y, 100.0f);
    EXPECT_EQ(completions, 1);

    engine::DOLocalRotateZ(obj.transform(), -360.0f, 10.0f, engine::RotationMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    engine::DOScale(obj.transform(), 2.0f, 1.0f).OnComplete([&] { ++completions; });
    test().Step(2);
    // Two tweens are rewound, the rotation and the scale; the finished move no longer counts.
    EXPECT_EQ(engine::DORewindAll(obj.transform()), 2);
    EXPECT_NEAR(obj.transform().localScale().x, 1.0f, 1e-6f);
    engine::DOScale(obj.transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    test().Step();
    test().world().Destroy(obj);
    // Two seconds outlast both one-second scales, so a completion that wrongly survived the target
    // would have been counted by now.
    test().Step(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(test().runtime().tweens().ActiveCount(), 0u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// The installed game's facts come from the resource root's settings file where the options leave them
// empty; a missing file leaves them empty, an unreadable one is one error line.
TEST(ApplicationFileTest, FillsOnlyWhatTheOptionsLeaveEmpty) {
    engine::testing::TempFolder folder;
    const auto root = folder.path();
    std::filesystem::create_directories(root / "Settings");
    const auto write = [&](const std::string& text) {
        std::ofstream(root / "Settings" / "application.json") << text;
    };
    struct Case {
        const char* name;
        // No value means that no file is written, unlike a file with empty text.
        std::optional<std::string> file;
        std::string givenVersion;
        std::string product, version, identifier;
        std::size_t errors;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "", "", "", "", 0},
        {"from the file", R"({"productName": "P", "version": "1.2", "identifier": "a.b"})", "", "P", "1.2", "a.b", 0},
        {"the options win", R"({"productName": "P", "version": "1.2", "identifier": "a.b"})", "9.9", "P", "9.9",
         "a.b", 0},
        {"a field of another kind is left", R"({"productName": 5, "version": "1.2"})", "", "", "1.2", "", 0},
        {"unreadable", "{\"productName\": ", "", "", "", "", 1},
    };
    for (const Case& c : cases) {
        // Removes the previous row's file, so a row without one really runs without one.
        std::filesystem::remove(root / "Settings" / "application.json");
        if (c.file) {
            write(*c.file);
        }
        // The error count is taken per row, so lines left by earlier rows must go first.
        engine::Debug::ClearJournal();
        engine::ApplicationSettings settings;
        settings.version = c.givenVersion;
        engine::ReadApplicationFile(settings, root);
        EXPECT_EQ(settings.productName, c.product) << c.name;
        EXPECT_EQ(settings.version, c.version) << c.name;
        EXPECT_EQ(settings.identifier, c.identifier) << c.name;
        EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), c.errors) << c.name;
    }
}

} // namespace
