/*
 * Checks the click sparkle of SmallTools in a test world whose two scenes are written to a
 * temporary folder first. A test loads a scene, has the tools build the sparkle under a named
 * parent, sends a mouse press or a touch, and then reads the root, rings and stars back through
 * the tools' public fields. The tools sit on an object that survives scene loads, so one pointer
 * to them serves a whole test. Times count from the press, so successive steps have to be read as
 * a running sum.
 */
#include "BootFixture.h"

#include "core/SmallTools.h"
#include "engine/io/files/File.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

using zereziv::SmallTools;

// A dress-up scene with its "Before" canvas, and a cafe scene whose orthographic main camera at
// (0, 0, -10) shows 5 units above and below the centre of the 1080 x 1920 screen.
constexpr const char* kStartScene = R"({"roots": [
  {"name": "Before", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}}]}]})";
constexpr const char* kBarScene = R"({"roots": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"type": "Transform", "position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5}}]},
  {"name": "BarView", "transform": {"type": "Transform"}}]})";

float Length(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

class SmallToolsSparkleTest : public ::testing::Test {
protected:
    // The scene files must exist before the world is built with their folder as its resource root
    // and their names as build scenes. The common object is marked to survive loads because Load
    // replaces the scene under it; without that, tools_ would dangle after the first load.
    void SetUp() override {
        zereziv::RegisterGameComponents(engine::ComponentRegistry::Global());
        std::filesystem::create_directories(root_.path() / "Scenes");
        ASSERT_TRUE(
            engine::File::WriteAllText((root_.path() / "Scenes" / "Start.json").string(), kStartScene));
        ASSERT_TRUE(engine::File::WriteAllText((root_.path() / "Scenes" / "Bar.json").string(), kBarScene));
        engine::testing::TestWorldOptions options;
        options.resourceRoot = root_.path();
        options.extraResourceRoots = {boottest::GameResources()};
        options.buildScenes = {"Start", "Bar"};
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        boottest::AddPlaceholderArt(test_->world().resources());
        auto& common = test_->world().CreateObject("Common");
        test_->world().DontDestroyOnLoad(common);
        tools_ = &common.AddComponent<SmallTools>();
    }
    // The journal is printed on failure, to show what the game logged on the way. The world goes
    // first and the shared data manager is cleared after it, so the next test does not start with
    // this one's data.
    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        test_.reset();
        zereziv::DataManager::SetInstance(nullptr);
    }

    engine::World& world() { return test_->world(); }
    void Load(const std::string& scene) {
        world().LoadScene(scene);
        test_->Step();
    }
    // A failed assertion here returns from this helper and not from the test that called it.
    // Calling it again, as the table test does, loads the named scene anew and makes a fresh
    // sparkle under its parent.
    void Make(const std::string& scene, const std::string& parent) {
        Load(scene);
        auto* holder = test_->Find(parent);
        ASSERT_NE(holder, nullptr);
        tools_->InsClickPtc(holder->transform());
        ASSERT_TRUE(tools_->clickPtc);
    }
    // The step stands between press and release, so that a frame sees the button down. No step
    // follows the release, so a caller looks at the sparkle about one frame into its animation;
    // the wide tolerances on early scales allow for that.
    void PressMouse(const engine::Vector2& at) {
        auto& input = test_->runtime().input();
        input.MouseMove(at);
        input.MouseDown(at);
        test_->Step();
        input.MouseUp(at);
    }
    void Touch(const engine::Vector2& at) {
        auto& input = test_->runtime().input();
        input.TouchBegin(0, at);
        test_->Step();
        input.TouchEnd(0, at);
    }
    void ExpectAt(const engine::Vector3& expected, const char* name) {
        const auto at = tools_->clickPtc->position();
        EXPECT_NEAR(at.x, expected.x, 0.01f) << name;
        EXPECT_NEAR(at.y, expected.y, 0.01f) << name;
        EXPECT_NEAR(at.z, expected.z, 0.01f) << name;
    }

    engine::testing::TempFolder root_;
    std::unique_ptr<engine::testing::TestWorld> test_;
    // Not owned: the component belongs to the world in test_ and dies with it in TearDown.
    SmallTools* tools_ = nullptr;
};

TEST_F(SmallToolsSparkleTest, TheSparkleIsMadeFromItsTemplateAndParkedOffScreen) {
    Make("Start", "Before");
    const auto& root = *tools_->clickPtc;
    EXPECT_EQ(root.gameObject().name(), "clickPtc(Clone)");
    EXPECT_EQ(root.parent()->gameObject().name(), "Before");
    ASSERT_TRUE(tools_->clickEff_1);
    ASSERT_TRUE(tools_->clickEff_2);
    EXPECT_EQ(tools_->clickEff_1->gameObject().name(), "img_1");
    EXPECT_EQ(tools_->clickEff_2->gameObject().name(), "img_2");
    EXPECT_NE(tools_->clickEff_1->sprite, nullptr);
    // The two rings are the first children of the root and the stars are the rest, hence the 2
    // taken off the count here and added to the index below.
    ASSERT_EQ(tools_->clickStars.size(), root.childCount() - 2);
    // The lower bound also keeps the star loops in the other tests from passing over an empty
    // list.
    EXPECT_GE(tools_->clickStars.size(), 3u);
    for (std::size_t i = 0; i < tools_->clickStars.size(); ++i) {
        EXPECT_EQ(&tools_->clickStars[i]->transform(), &root.GetChild(i + 2)) << "stars in child order";
    }
    ExpectAt({1920.0f, 1920.0f, 0.0f}, "parked at the screen height");
    EXPECT_EQ(tools_->sceneType, SmallTools::SceneType::Start);
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

TEST_F(SmallToolsSparkleTest, APressPlacesTheSparkleWhereThePointerWent) {
    // In the dress-up scene the expected root equals the pointer in pixels. In the cafe it is a
    // world position: 10 units span 1920 pixels, so the top right corner, 540 pixels right of the
    // centre and 960 above it, lands at 540 / 192 = 2.8125 and 960 / 192 = 5. The depth comes out
    // as 0 although the camera stands at -10.
    struct Case {
        const char* name;
        const char* scene;
        const char* parent;
        bool touch;
        engine::Vector2 pointer;
        engine::Vector3 root;
        SmallTools::SceneType sceneType;
    } cases[] = {
        {"dress-up, mouse",
         "Start",
         "Before",
         false,
         {300.0f, 500.0f},
         {300.0f, 500.0f, 0.0f},
         SmallTools::SceneType::Start},
        {"dress-up, touch",
         "Start",
         "Before",
         true,
         {1000.0f, 40.0f},
         {1000.0f, 40.0f, 0.0f},
         SmallTools::SceneType::Start},
        {"cafe, the centre",
         "Bar",
         "BarView",
         false,
         {540.0f, 960.0f},
         {0.0f, 0.0f, 0.0f},
         SmallTools::SceneType::Bar},
        {"cafe, the top right corner",
         "Bar",
         "BarView",
         true,
         {1080.0f, 1920.0f},
         {2.8125f, 5.0f, 0.0f},
         SmallTools::SceneType::Bar},
    };
    for (const auto& c : cases) {
        Make(c.scene, c.parent);
        // The scene type is settled when the sparkle is made, before any press.
        EXPECT_EQ(tools_->sceneType, c.sceneType) << c.name;
        if (c.touch) {
            Touch(c.pointer);
        } else {
            PressMouse(c.pointer);
        }
        ExpectAt(c.root, c.name);
    }
}

TEST_F(SmallToolsSparkleTest, RingsGrowAndStarsFlyOutThenAllFade) {
    Make("Start", "Before");
    PressMouse({400.0f, 800.0f});
    auto& ring1 = *tools_->clickEff_1;
    auto& ring2 = *tools_->clickEff_2;
    EXPECT_NEAR(ring1.color.a, 0.5f, 0.001f);
    EXPECT_NEAR(ring2.color.a, 1.0f, 0.001f);
    EXPECT_NEAR(ring1.transform().localScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(ring2.transform().localScale().x, 0.0f, 0.05f);
    EXPECT_NEAR(ring1.transform().position().x, 400.0f, 0.01f) << "ring 1 sits at the root";
    // Each star has its own scale, so the test pins the range from 0.3 to 1 and that x and y
    // agree, not an exact value.
    for (const auto& star : tools_->clickStars) {
        EXPECT_EQ(star->color.a, 1.0f);
        const float scale = star->transform().localScale().x;
        EXPECT_GE(scale, 0.3f);
        EXPECT_LE(scale, 1.0f);
        EXPECT_EQ(star->transform().localScale().y, scale);
        EXPECT_LT(Length(star->transform().localPosition()), 20.0f) << "stars start at the centre";
    }
    // The stop at 0.75 s lies between the two fade starts, 0.7 s for the rings and 0.85 s for the
    // stars, so it tells them apart.
    test_->StepSeconds(0.75);
    EXPECT_GT(ring1.color.a, 0.0f);
    EXPECT_LT(ring1.color.a, 0.5f) << "the rings fade from 0.7 s";
    for (const auto& star : tools_->clickStars) {
        EXPECT_EQ(star->color.a, 1.0f) << "the stars fade from 0.85 s";
    }
    // At 1.25 s after the press all movement and fading is over, so final values can be checked.
    test_->StepSeconds(0.5);
    EXPECT_NEAR(ring1.transform().localScale().x, 1.0f, 0.001f);
    EXPECT_NEAR(ring2.transform().localScale().y, 1.0f, 0.001f);
    EXPECT_NEAR(ring1.color.a, 0.0f, 0.001f);
    EXPECT_NEAR(ring2.color.a, 0.0f, 0.001f);
    for (const auto& star : tools_->clickStars) {
        EXPECT_NEAR(star->color.a, 0.0f, 0.001f);
        const float reach = Length(star->transform().localPosition());
        // The small allowance covers rounding in the length of a star that lands right on the
        // inner radius.
        EXPECT_GE(reach, 150.0f - 0.01f);
        EXPECT_LT(reach, 250.0f);
    }
}

TEST_F(SmallToolsSparkleTest, ASecondPressRestartsTheSparkleAndTheFirstNeverFadesIt) {
    Make("Start", "Before");
    PressMouse({100.0f, 100.0f});
    // The second press comes before 0.7 s, while the first sparkle's fades are still waiting to
    // start.
    test_->StepSeconds(0.6);
    PressMouse({900.0f, 1500.0f});
    ExpectAt({900.0f, 1500.0f, 0.0f}, "the second press");
    auto& ring1 = *tools_->clickEff_1;
    EXPECT_NEAR(ring1.color.a, 0.5f, 0.001f);
    EXPECT_NEAR(ring1.transform().localScale().x, 0.5f, 0.05f);
    // Past the moment the first sparkle's rings would have begun to fade.
    test_->StepSeconds(0.4);
    // The first press is now about 1.0 s old, past both of its fade starts, while the second is
    // 0.4 s old and has reached neither. A fade left over from the first would show here as a
    // lower alpha.
    EXPECT_NEAR(ring1.color.a, 0.5f, 0.001f);
    for (const auto& star : tools_->clickStars) {
        EXPECT_EQ(star->color.a, 1.0f);
    }
}

// Load is used instead of Make, so the tools have no sparkle. The second of stepping goes past the
// fade times, to catch a delayed step that would touch the missing objects.
TEST_F(SmallToolsSparkleTest, WithoutASparkleAPressDoesNothing) {
    Load("Start");
    PressMouse({300.0f, 300.0f});
    test_->StepSeconds(1.0);
    EXPECT_FALSE(tools_->clickPtc);
    EXPECT_EQ(test_->ErrorCount(), 0u);
    EXPECT_EQ(test_->WarningCount(), 0u);
}

} // namespace
