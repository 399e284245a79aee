/*
 * Runs the whole game headless and checks it from outside: by the exit code of Run, the log
 * journal, the stored preferences, screenshots and a dump of the object tree. Each test has its
 * own temporary folder, with the game's data folder inside, so its first start is a fresh one.
 * Most steps are scripts that RunScript writes to a file and hands to a new GameApp. The journal
 * is shared by the whole process, so it is cleared before each test.
 */
#include "app/GameApp.h"
#include "engine/core/Debug.h"
#include "engine/io/files/DataFolders.h"
#include "engine/io/files/File.h"
#include "engine/io/prefs/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

// With a fresh data folder the boot scene draws the first scene; these seeds make the draw land on
// the dress-up game and on the mini-game menu.
constexpr std::uint32_t StartSeed = 3;
// RunScript's default, since most scripts here work on the menu.
constexpr std::uint32_t MenuSeed = 1;

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::ClearJournal();
        engine::Debug::SetEchoToStderr(false);
    }
    // The echo setting is global too and is put back for whatever test runs next.
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // The data folder is the same for each call within a test, so a second game in that test finds
    // what the first one stored.
    zereziv::GameOptions Options(std::uint32_t seed) const {
        zereziv::GameOptions options;
        options.headless = true;
        options.dataDir = (folder_ / "data").string();
        options.resources = ZZ_RESOURCES_DIR;
        options.seed = seed;
        options.seedGiven = true;
        return options;
    }
    // Returns the game's exit code: 0 when the script ran through, 1 when a command failed.
    int RunScript(const std::string& script, std::uint32_t seed = MenuSeed) {
        const auto file = (folder_ / "run.script").string();
        EXPECT_TRUE(engine::File::WriteAllText(file, script));
        auto options = Options(seed);
        options.script = file;
        zereziv::GameApp game(options);
        return game.Run();
    }
    // Log lines that begin with the text.
    static std::size_t CountLogged(const std::string& text) {
        std::size_t count = 0;
        for (const auto& entry : engine::Debug::Journal()) {
            // Searching backwards from position 0 can match only at the start, so a line that
            // merely contains the text is not counted.
            count += entry.text.rfind(text, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Where the first line that begins with the text stands in the log.
    static std::size_t PlaceInLog(const std::string& text) {
        const auto& journal = engine::Debug::Journal();
        for (std::size_t i = 0; i < journal.size(); ++i) {
            if (journal[i].text.rfind(text, 0) == 0) {
                return i;
            }
        }
        // A missing line counts as standing after the last one, so an "earlier than" check fails
        // for it.
        return journal.size();
    }
    // Finds the text anywhere in a line, unlike the two helpers above, because some expected texts
    // are only the middle or end of a message.
    bool Logged(const std::string& text) const {
        for (const auto& entry : engine::Debug::Journal()) {
            if (entry.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Must stay above folder_, which refers into it: members are initialised in the order of their
    // declaration.
    engine::testing::TempFolder temp_{"zereziv-app"};
    const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(GameAppTest, AFreshStartShowsTheLoadingScreenWithATip) {
    const auto picture = (folder_ / "start.png").string();
    auto options = Options(StartSeed);
    options.frames = 600;
    options.screenshot = picture;
    {
        // The inner scope destroys the game before the preferences are opened again, so the check
        // below reads what is on disk.
        zereziv::GameApp game(options);
        EXPECT_EQ(game.Run(), 0);
    }

    engine::DataFolders folders(options.dataDir);
    engine::Preferences prefs(folders);
    // The default of 0 differs from the expected 2, so a choice that was never stored fails the
    // test.
    EXPECT_EQ(prefs.GetInt("HASGAME", 0), 2) << "the choice is stored for every later start";

    for (const char* table : {"code_English", "language_English", "language", "global", "total_pay", "sign_in",
                              "likedrewad", "firstsign_in", "tips", "total_zereziv", "total_room", "total_suit",
                              "bag_unlock", "specialsuit"}) {
        // The closing quote in the text keeps "language" from also counting "language_English".
        // Exactly 1 catches a table loaded twice as well as one not loaded.
        EXPECT_EQ(CountLogged("Table \"" + std::string(table) + "\" loaded: "), 1u) << table;
    }
    EXPECT_EQ(CountLogged("JsonManager: DataLoaded broadcast"), 1u);
    // The room save has to be read before the broadcast, so that its listeners find the data
    // ready.
    EXPECT_LT(PlaceInLog("JsonManager: room save 1 read"), PlaceInLog("JsonManager: DataLoaded broadcast"));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Error), 0u);

    auto png = engine::File::ReadAllBytes(picture);
    ASSERT_TRUE(png);
    engine::Texture shot(1, 1);
    ASSERT_TRUE(shot.LoadImage(*png));
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // The tip is written in the loading screen's text colour below the bar.
    int tipPixels = 0;
    // The area searched is 960 by 180 pixels, out of a picture of 1080 by 1920.
    for (int y = 1530; y < 1710; ++y) {
        for (int x = 60; x < 1020; ++x) {
            const auto p = shot.GetPixel32(x, y);
            // Allows each channel to be up to 11 off, so red may be 81 to 103; this takes in
            // slightly blended pixels at the edges of letters.
            tipPixels += std::abs(p.r - 92) < 12 && std::abs(p.g - 51) < 12 && std::abs(p.b - 77) < 12 ? 1 : 0;
        }
    }
    // Well below the 172800 pixels searched, so the check does not depend on which tip was drawn.
    EXPECT_GT(tipPixels, 500) << "no tip text on the loading screen";
}

TEST_F(GameAppTest, ScriptsTapThroughTheEventSystemAndCheckTexts) {
    const auto dump = (folder_ / "tree.txt").string();
    const auto picture = (folder_ / "shot.png").string();
    // The dump and the picture come last, so they show the state after the tap, the key and the
    // message.
    EXPECT_EQ(RunScript("frames 1\n"
                        "expect Canvas/Title Mini games\n"
                        "tap Canvas/dressBtn\n"
                        "frames 2\n"
                        "key Escape\n"
                        "message ZezevodOvivObject BackPressedResult 1\n"
                        "dump " + dump + "\n"
                        "screenshot " + picture + "\n"),
              0);
    auto tree = engine::File::ReadAllText(dump);
    ASSERT_TRUE(tree);
    // The dump begins with the name of the scene, which proves that the tap on the menu led to
    // another scene.
    EXPECT_EQ(tree->rfind("scene Start", 0), 0u) << *tree;
    EXPECT_NE(tree->find("loadingPanel(Clone)"), std::string::npos) << *tree;
    EXPECT_NE(tree->find("Common(Clone)"), std::string::npos) << *tree;
    auto png = engine::File::ReadAllBytes(picture);
    ASSERT_TRUE(png);
    // More than the 8 bytes of a PNG signature, whose second byte is the letter P.
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ((*png)[1], 'P');
}

TEST_F(GameAppTest, AFailingCommandStopsTheScriptWithALineThatNamesIt) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        // The menu comes up in the second frame.
        {"frames 1\nexpect Canvas/Title Hello\n", "script line 2: expect Canvas/Title Hello: the text is \"Mini games\""},
        {"# comment\n\ntap Canvas/Nowhere\n", "script line 3: tap Canvas/Nowhere: no object at 'Canvas/Nowhere'"},
        {"key Hyper\n", "script line 1: key Hyper: unknown key 'Hyper'"},
        {"device adverts explode\n", "unknown device control 'adverts explode' (adverts knows:"},
        {"jump 3\n", "script line 1: jump 3: unknown command 'jump'"},
        {"open Nowhere\n", "script line 1: open Nowhere: unknown panel 'Nowhere'"},
        {"drag Canvas/dressBtn 5\n", "expected: drag PATH DX DY"},
    };
    for (const auto& c : cases) {
        // Without this, a line logged by an earlier case could satisfy the check for this one.
        engine::Debug::ClearJournal();
        EXPECT_EQ(RunScript(c.script), 1) << c.script;
        EXPECT_TRUE(Logged(c.says)) << c.script << " should log: " << c.says;
    }
}

TEST_F(GameAppTest, DeviceControlsReachTheStandIns) {
    EXPECT_EQ(RunScript("device adverts video-ready\n"
                        "device store next-purchase-declined\n"),
              0);
    // This script starts a new game in which no advert is showing, so there is nothing to finish.
    // A control that is known but has no effect must fail the script and not pass silently.
    EXPECT_EQ(RunScript("device adverts finish-with-reward\n"), 1);
    EXPECT_TRUE(Logged("device control 'adverts finish-with-reward' found nothing to act on"));
}

} // namespace
