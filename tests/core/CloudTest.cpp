/*
 * Drives the cloud transition in simulated time and checks where its clouds come to rest.
 * MakeTransition builds a transition with two mirrored clouds, a test calls Open or Close and
 * steps the clock, and At reads a cloud's position relative to the transition object. The last
 * test takes the transition from the loaded Start scene instead, so it also covers the values
 * stored there.
 */
#include "BootFixture.h"

#include "core/BeforeCanvas.h"
#include "core/CanvasSortLayer.h"
#include "core/CloundLaunchAni.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace {

using boottest::BootFixture;

// Start and end of the cloud on side 1. The cloud on side -1 gets the negated x and the same
// height, so the pair runs from -1200 and 1200 to -280 and 280.
const engine::Vector3 CloudStart{-1200.0f, 40.0f, 0.0f};
const engine::Vector3 CloudEnd{-280.0f, 0.0f, 0.0f};

class CloudTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        MakeWorld();
    }

    // A transition object with two clouds that move in opposite directions.
    zereziv::CloundLaunchAni& MakeTransition(const std::string& name) {
        auto& root = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        for (int side : {1, -1}) {
            auto& cloud = world().CreateObject("cloud", std::make_unique<engine::RectTransform>());
            cloud.transform().SetParent(&root.transform(), false);
            cloud.transform().SetLocalPosition({CloudStart.x * static_cast<float>(side), CloudStart.y, 0.0f});
            auto& layer = cloud.AddComponent<zereziv::CanvasSortLayer>();
            layer.sqOpen_EndValueX = CloudEnd.x * static_cast<float>(side);
            layer.sqOpen_EndValueY = CloudEnd.y;
        }
        // Added after both clouds are parented, so they are already children when the component
        // arrives; the first test asserts that childArray then holds two.
        return root.AddComponent<zereziv::CloundLaunchAni>();
    }
    static engine::Vector3 At(const zereziv::CloundLaunchAni& transition, std::size_t cloud) {
        return transition.transform().GetChild(cloud).localPosition();
    }
};

// On the object named Close, Open sends the clouds to their end and Close brings them back; under
// another name the two calls trade places. A first call in the returning direction leaves the
// clouds at their start.
TEST_F(CloudTest, OpenAndCloseSwapRolesOnTheObjectNamedClose) {
    enum class Call { Open, Close };
    struct Case {
        const char* name;
        const char* object;
        Call first;
        bool firstMoves;
        Call second;
    } cases[] = {
        {"Close object opens forward", "Close", Call::Open, true, Call::Close},
        {"Close object closing first stays", "Close", Call::Close, false, Call::Open},
        {"other object closes forward", "Clouds", Call::Close, true, Call::Open},
        {"other object opening first stays", "Clouds", Call::Open, false, Call::Close},
    };
    for (const auto& c : cases) {
        auto& transition = MakeTransition(c.object);
        ASSERT_EQ(transition.childArray.size(), 2u) << c.name;
        auto play = [&](Call call) { call == Call::Open ? transition.Open() : transition.Close(); };

        play(c.first);
        // Half a second outlasts the 0.4 second move, so the clouds are at rest when read.
        test().StepSeconds(0.5);
        const engine::Vector3 afterFirst = c.firstMoves ? CloudEnd : CloudStart;
        EXPECT_NEAR(At(transition, 0).x, afterFirst.x, 0.01f) << c.name;
        EXPECT_NEAR(At(transition, 0).y, afterFirst.y, 0.01f) << c.name;
        EXPECT_NEAR(At(transition, 1).x, -afterFirst.x, 0.01f) << c.name;

        // The second call undoes a move that ran, and makes the one that did not.
        play(c.second);
        test().StepSeconds(0.5);
        const engine::Vector3 afterSecond = c.firstMoves ? CloudStart : CloudEnd;
        EXPECT_NEAR(At(transition, 0).x, afterSecond.x, 0.01f) << c.name;
        EXPECT_NEAR(At(transition, 1).x, -afterSecond.x, 0.01f) << c.name;
        world().Destroy(transition.gameObject());
        test().Step();
    }
}

TEST_F(CloudTest, ACloudMovesLinearlyOverFourTenthsOfASecondAndCanBeReplayed) {
    auto& transition = MakeTransition("Clouds");
    // A move takes 24 frames, so one frame covers 920 / 24, about 38.3 units. The halfway check
    // allows that much around -740.
    const float oneFrame = (CloudEnd.x - CloudStart.x) / 24.0f;
    for (int round = 0; round < 2; ++round) {
        transition.Close();
        test().StepSeconds(0.2);
        EXPECT_NEAR(At(transition, 0).x, (CloudStart.x + CloudEnd.x) / 2.0f, oneFrame) << "round " << round;
        // Together with the 0.2 seconds above this makes 0.45, just past the end of the move.
        test().StepSeconds(0.25);
        EXPECT_NEAR(At(transition, 0).x, CloudEnd.x, 0.01f) << "round " << round;
        // Restarting replays from the start position.
        transition.Open();
        test().StepSeconds(0.5);
        EXPECT_NEAR(At(transition, 0).x, CloudStart.x, 0.01f) << "round " << round;
    }
}

TEST_F(CloudTest, TheDressUpSceneCoversItselfWithCloudsWhenItsTransitionCloses) {
    LoadScene("Start");
    ASSERT_TRUE(zereziv::BeforeCanvas::instance);
    auto* transition = zereziv::BeforeCanvas::instance->cloundLaunchAni.Get();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->childArray.size(), 4u);
    auto* left = test().Find("ZezevodOvivObject/Before/Clouds/cloud_left");
    ASSERT_NE(left, nullptr);
    const float startX = left->transform().localPosition().x;
    transition->Close();
    test().StepSeconds(0.5);
    EXPECT_NEAR(left->transform().localPosition().x, -280.0f, 0.01f);
    // Shows that the cloud had a way to go: had the scene placed it at -280 already, the check
    // above would pass without any move.
    EXPECT_NE(startX, -280.0f);
}

} // namespace
