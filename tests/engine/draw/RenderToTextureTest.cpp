#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Routine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Color32;
using engine::TextureFormat;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr int HiddenLayer = 8;

// The fixture's resources hold the font map that drawing reads.
engine::testing::TestWorldOptions Options() {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR;
    return options;
}

// A square of one world unit in one colour, pivot at its centre.
std::shared_ptr<engine::Sprite> Square(const Color32& color) {
    auto texture = std::make_shared<engine::Texture>(100, 100);
    texture->SetPixels32(std::vector<Color32>(100 * 100, color));
    texture->Apply();
    return std::make_shared<engine::Sprite>("square", texture, engine::Rect{0, 0, 100, 100});
}

engine::SpriteRenderer& Place(engine::World& world, const char* name, const Color32& color,
                              const engine::Vector3& at, int layer = 0) {
    auto& obj = world.CreateObject(name);
    obj.SetLayer(layer);
    obj.transform().SetPosition(at);
    auto& renderer = obj.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = Square(color);
    return renderer;
}

// Ten world units high, looking along +z at the origin.
engine::Camera& Eye(engine::World& world, const char* name) {
    auto& obj = world.CreateObject(name);
    obj.transform().SetPosition({0, 0, -10});
    auto& camera = obj.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    return camera;
}

// Moves its sprite, then reads the screen once the frame has been laid out.
class Capture : public engine::MonoBehaviour {
public:
    engine::SpriteRenderer* sprite = nullptr;
    std::shared_ptr<engine::Texture> screen;

    engine::Routine MoveThenRead() {
        sprite->transform().SetPosition({1, 0, 0});
        co_await engine::WaitForEndOfFrame{};
        screen = engine::Runtime::Current()->ReadScreen();
    }
};

TEST(RenderToTextureTest, AScreenReadAtTheEndOfTheFrameShowsThatFrame) {
    engine::testing::TestWorld test(Options());
    auto& world = test.world();
    Eye(world, "Main").gameObject().SetTag(engine::Camera::kMainCameraTag);
    auto& capture = world.CreateObject("Capture").AddComponent<Capture>();
    capture.sprite = &Place(world, "Red", Red, {0, 0, 0});
    test.Step();

    capture.StartCoroutine(capture.MoveThenRead());
    EXPECT_EQ(capture.screen, nullptr);
    test.Step();
    ASSERT_NE(capture.screen, nullptr);
    const engine::Texture& screen = *capture.screen;
    EXPECT_EQ(screen.width(), 1080);
    EXPECT_EQ(screen.height(), 1920);
    EXPECT_EQ(screen.format(), TextureFormat::RGB24);
    // 192 pixels a unit: the square has moved from the centre (540, 960) to (732, 960).
    EXPECT_EQ(screen.GetPixel32(732, 960), Red);
    EXPECT_EQ(screen.GetPixel32(540, 960), Black);
    EXPECT_EQ(test.ErrorCount(), 0u);
}

struct Pixel {
    int x;
    int y;
    Color32 colour;
};

struct TargetRead {
    const char* name;
    TextureFormat format;
    engine::Rect area;
    // Pixels of the new texture, counted from its top-left corner.
    std::vector<Pixel> expected;
};

class CameraTargetTest : public ::testing::TestWithParam<TargetRead> {};

TEST_P(CameraTargetTest, ACameraRendersWhatItsLayersSeeIntoItsTarget) {
    const TargetRead& read = GetParam();
    engine::testing::TestWorld test(Options());
    auto& world = test.world();
    auto& camera = Eye(world, "Snapshot");
    camera.cullingMask = ~(1 << HiddenLayer);
    camera.backgroundColor = engine::Color{0, 0, 1, 1};
    Place(world, "Red", Red, {0, 0, 0});
    Place(world, "Green", Green, {2, 2, 0}, HiddenLayer);
    auto target = std::make_shared<engine::Texture>(256, 256);
    camera.SetTargetTexture(target, 256, 256);
    test.Step();

    // Conversions use the square target: 25.6 pixels a unit about its centre.
    const engine::Vector3 corner = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    EXPECT_NEAR(corner.x, 153.6f, 1e-3f);
    EXPECT_NEAR(corner.y, 153.6f, 1e-3f);

    camera.Render();
    EXPECT_EQ(target->GetPixel32(128, 128), Red);
    auto picture = std::make_shared<engine::Texture>(static_cast<int>(read.area.width),
                                                     static_cast<int>(read.area.height), read.format);
    picture->ReadPixels(test.runtime().renderTarget(), read.area, 0, 0);
    picture->Apply();
    // While the target is attached the camera draws nothing on the screen; detached, it does again.
    EXPECT_EQ(test.runtime().ReadScreen()->GetPixel32(540, 960), Black);
    camera.SetTargetTexture(nullptr, 0, 0);
    EXPECT_EQ(test.runtime().ReadScreen()->GetPixel32(540, 960), Red);

    EXPECT_EQ(picture->format(), read.format);
    for (const Pixel& pixel : read.expected) {
        EXPECT_EQ(picture->GetPixel32(pixel.x, pixel.y), pixel.colour) << pixel.x << ", " << pixel.y;
    }
    EXPECT_EQ(test.ErrorCount(), 0u);
}

// The green square on the hidden layer would cover target pixels (166..192, 64..90).
INSTANTIATE_TEST_SUITE_P(
    Reads, CameraTargetTest,
    ::testing::Values(
        TargetRead{"WholeTargetAsRgb", TextureFormat::RGB24, {0, 0, 256, 256},
                   {{128, 128, Red}, {179, 77, Blue}, {0, 0, Blue}, {255, 255, Blue}}},
        TargetRead{"CentreAsArgb", TextureFormat::ARGB32, {64, 64, 128, 128},
                   {{64, 64, Red}, {0, 0, Blue}, {115, 13, Blue}}}),
    [](const ::testing::TestParamInfo<TargetRead>& param) { return std::string(param.param.name); });

} // namespace
