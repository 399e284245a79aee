#include "app/GameApp.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::ClearJournal();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    int RunScript(const std::string& script) {
        const auto file = (folder_ / "run.script").string();
        EXPECT_TRUE(engine::File::WriteAllText(file, script));
        zereziv::GameOptions options;
        options.headless = true;
        options.dataDir = (folder_ / "data").string();
        options.script = file;
        options.resources = ZZ_RESOURCE_DIR;
        options.seed = 7;
        options.seedGiven = true;
        zereziv::GameApp game(options);
        return game.Run();
    }
    bool Logged(const std::string& text) const {
        for (const auto& entry : engine::Debug::Journal()) {
            if (entry.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::testing::TempFolder temp_{"zereziv-app"};
    const std::filesystem::path& folder_ = temp_.path();
};

TEST_F(GameAppTest, ScriptsTapThroughTheEventSystemAndCheckTexts) {
    const auto dump = (folder_ / "tree.txt").string();
    const auto picture = (folder_ / "shot.png").string();
    EXPECT_EQ(RunScript("expect Canvas/Label Tap the button\n"
                        "tap Canvas/Button\n"
                        "wait 0.1\n"
                        "expect Canvas/Tapped Tapped! 你好\n"
                        "key Escape\n"
                        "message Canvas Nothing text\n"
                        "dump " + dump + "\n"
                        "screenshot " + picture + "\n"),
              0);
    auto tree = engine::File::ReadAllText(dump);
    ASSERT_TRUE(tree);
    EXPECT_NE(tree->find("Label [inactive] rect(0, 0, 900 x 160) text \"Tap the button\""), std::string::npos) << *tree;
    EXPECT_NE(tree->find("Tapped rect(0, 0, 900 x 160) text \"Tapped! 你好\""), std::string::npos) << *tree;
    auto png = engine::File::ReadAllBytes(picture);
    ASSERT_TRUE(png);
    ASSERT_GT(png->size(), 8u);
    EXPECT_EQ((*png)[1], 'P');
}

TEST_F(GameAppTest, AFailingCommandStopsTheScriptWithALineThatNamesIt) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"expect Canvas/Label Hello\n", "script line 1: expect Canvas/Label Hello: the text is \"Tap the button\""},
        {"# comment\n\ntap Canvas/Nowhere\n", "script line 3: tap Canvas/Nowhere: no object at 'Canvas/Nowhere'"},
        {"key Hyper\n", "script line 1: key Hyper: unknown key 'Hyper'"},
        {"device adverts explode\n", "unknown device control 'adverts explode' (adverts knows:"},
        {"jump 3\n", "script line 1: jump 3: unknown command 'jump'"},
        {"drag Canvas/Button 5\n", "expected: drag PATH DX DY"},
    };
    for (const auto& c : cases) {
        engine::Debug::ClearJournal();
        EXPECT_EQ(RunScript(c.script), 1) << c.script;
        EXPECT_TRUE(Logged(c.says)) << c.script << " should log: " << c.says;
    }
}

TEST_F(GameAppTest, DeviceControlsReachTheStandIns) {
    EXPECT_EQ(RunScript("device adverts video-ready\n"
                        "device store next-purchase-declined\n"),
              0);
    EXPECT_EQ(RunScript("device adverts finish-with-reward\n"), 1);
    EXPECT_TRUE(Logged("device control 'adverts finish-with-reward' found nothing to act on"));
}

} // namespace
