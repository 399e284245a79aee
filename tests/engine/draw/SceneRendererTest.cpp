#include "engine/io/files/File.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The committed picture is compared pixel by pixel; ZZ_UPDATE_EXPECTED_PICTURES=1 writes it anew.
const char* const ExpectedPicture = ZZ_TEST_DATA_DIR "/../expected/RenderFixture.png";

std::unique_ptr<engine::Texture> Render(engine::testing::TestWorld& test) {
    engine::SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame(1080, 1920, engine::Color::black());
    test.runtime().Render(renderer);
    renderer.EndFrame();
    auto picture = std::make_unique<engine::Texture>(1080, 1920, engine::TextureFormat::RGB24);
    picture->ReadPixels(renderer, engine::Rect{0, 0, 1080, 1920}, 0, 0);
    picture->Apply();
    return picture;
}

TEST(SceneRendererTest, TheFixtureLooksAsCommitted) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR;
    engine::testing::TestWorld test(options);
    ASSERT_NE(engine::Instantiate(std::string_view("Prefabs/RenderFixture")), nullptr);
    test.Step(2);
    EXPECT_EQ(test.ErrorCount(), 0u);
    const auto rendered = Render(test);
    const engine::Texture& picture = *rendered;

    const char* update = std::getenv("ZZ_UPDATE_EXPECTED_PICTURES");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(engine::File::WriteAllBytes(ExpectedPicture, picture.EncodeToPNG()));
        GTEST_SKIP() << "wrote " << ExpectedPicture;
    }
    auto bytes = engine::File::ReadAllBytes(ExpectedPicture);
    ASSERT_TRUE(bytes) << "no expected picture; run with ZZ_UPDATE_EXPECTED_PICTURES=1 to make it";
    engine::Texture expected(1, 1);
    ASSERT_TRUE(expected.LoadImage(*bytes));
    ASSERT_EQ(expected.width(), 1080);
    ASSERT_EQ(expected.height(), 1920);

    // Text edges may differ by a shade between font builds; anything else is a real change.
    int differing = 0;
    for (int y = 0; y < 1920; ++y) {
        for (int x = 0; x < 1080; ++x) {
            const auto a = picture.GetPixel32(x, y);
            const auto b = expected.GetPixel32(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += d > 8 ? 1 : 0;
        }
    }
    EXPECT_LT(differing, 200) << differing << " pixels differ from " << ExpectedPicture;
}

TEST(SceneRendererTest, MasksTintsAndTheTutorialHoleShowInThePixels) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR;
    engine::testing::TestWorld test(options);
    ASSERT_NE(engine::Instantiate(std::string_view("Prefabs/RenderFixture")), nullptr);
    test.Step(2);
    const auto rendered = Render(test);
    auto at = [&](int canvasX, int canvasY) {
        // Canvas points (origin at the centre, y up) to picture pixels (origin top-left, y down).
        return rendered->GetPixel32(540 + canvasX, 960 - canvasY);
    };
    // The hole at (200, -300) with radius 180 shows the scene undimmed; outside it is dimmed to 40 %.
    const auto inHole = at(200, -300);
    EXPECT_GT(inHole.r, 200);
    const auto dimmed = at(-450, -850);
    EXPECT_LT(dimmed.r, 120);
    // The scroll view's viewport (x from -330 to 330) clips its content: cell 0 (orange, x from -510 to -250)
    // shows only inside it, and cell 3 (x from 390) not at all.
    const auto cellInside = at(-300, 0);
    const auto frameOutside = at(-345, 0);
    const auto beyond = at(345, 0);
    EXPECT_GT(cellInside.r, cellInside.b + 20);
    EXPECT_LT(std::abs(frameOutside.r - frameOutside.b), 10);
    EXPECT_EQ(beyond.r, frameOutside.r);
    // A tinted sprite keeps the tint: its red checks get no bluer than the sprite.
    const auto tinted = at(-300 - 140, 600 + 140);
    EXPECT_GT(tinted.r, tinted.b);
}

// A debug overlay: its label of this frame, drawn over the scene from the top left.
class Overlay : public engine::MonoBehaviour {
public:
    int fontSize = 30;
    void OnGUI() override { DrawLabel("WWWW WWWW\nWWWW", fontSize, engine::Color::red()); }
};

TEST(SceneRendererTest, LabelsAreDrawnOverTheSceneFromTheTopLeftInTheirSizeAndColour) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR;
    engine::testing::TestWorld test(options);
    auto& overlay = test.world().CreateObject("Overlay").AddComponent<Overlay>();
    auto redIn = [](const engine::Texture& picture, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 600; ++x) {
                const auto pixel = picture.GetPixel32(x, y);
                count += pixel.r > 150 && pixel.g < 80 && pixel.b < 80 ? 1 : 0;
            }
        }
        return count;
    };
    const struct {
        int fontSize;
        int inkBottom; // the two lines end above this row
    } cases[] = {{30, 80}, {60, 160}};
    for (const auto& c : cases) {
        overlay.fontSize = c.fontSize;
        test.Step();
        const auto rendered = Render(test);
        EXPECT_GT(redIn(*rendered, 0, c.fontSize), 100) << "first line at size " << c.fontSize;
        EXPECT_GT(redIn(*rendered, c.fontSize, c.inkBottom), 50) << "second line at size " << c.fontSize;
        EXPECT_EQ(redIn(*rendered, c.inkBottom + 40, c.inkBottom + 400), 0) << "nothing below at size " << c.fontSize;
    }
}

} // namespace
