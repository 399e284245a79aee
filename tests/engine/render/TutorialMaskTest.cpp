/*
 * Checks a tutorial overlay that dims an area except for a circular or rectangular hole. The hole
 * rule is tried first on bare points, then the reading of its parameters out of a material's named
 * properties, and last the pixels of a drawn software frame. The point and pixel tables build
 * their masks with the same two helpers, so both describe holes in canvas units.
 */
#include "engine/render/TutorialMask.h"
#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::MaskParams;
using engine::Material;
using engine::TutorialMaskVisible;
using engine::Vector2;
using render_test::Near;
using render_test::PixelAt;

// Type 0 reads silder as the radius; the box extents keep their defaults.
MaskParams Circle(Vector2 center, float radius) {
    MaskParams mask;
    mask.maskType = 0;
    mask.center = center;
    mask.silder = radius;
    return mask;
}

// The extents are halves: Box({0, 0}, 30, 10) spans x from -30 to 30 and y from -10 to 10.
MaskParams Box(Vector2 center, float halfWidth, float halfHeight) {
    MaskParams mask;
    mask.maskType = 1;
    mask.center = center;
    mask.sliderX = halfWidth;
    mask.sliderY = halfHeight;
    return mask;
}

// Edges belong to the hole: (13, 24) is 3 across and 4 up from (10, 20), so its distance of 5
// equals the radius. A radius of 0 must still close the hole although the centre lies at distance
// 0, and -5 must not pass as 5 by being squared.
TEST(TutorialMaskVisible, HolesLetThroughOnlyTheirInside) {
    const struct {
        const char* name;
        MaskParams mask;
        Vector2 point;
        bool visible;
    } cases[] = {
        {"circle centre", Circle({10, 20}, 5), {10, 20}, true},
        {"circle inside", Circle({10, 20}, 5), {12, 18}, true},
        {"circle edge", Circle({10, 20}, 5), {13, 24}, true},
        {"circle just outside", Circle({10, 20}, 5), {13.01f, 24}, false},
        {"circle outside", Circle({10, 20}, 5), {14, 24}, false},
        {"radius 0 dims the centre", Circle({10, 20}, 0), {10, 20}, false},
        {"negative radius dims everything", Circle({10, 20}, -5), {10, 20}, false},
        {"box inside", Box({0, 0}, 30, 10), {-29, 9}, true},
        {"box edge", Box({0, 0}, 30, 10), {30, -10}, true},
        {"box outside across", Box({0, 0}, 30, 10), {31, 0}, false},
        {"box outside up", Box({0, 0}, 30, 10), {0, 10.5f}, false},
        {"box ignores the radius", Box({0, 0}, 30, 10), {1, 1}, true},
        {"unknown type dims", MaskParams{2, {0, 0}, 50, 50, 50}, {0, 0}, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(TutorialMaskVisible(row.mask, row.point), row.visible) << row.name;
    }
}

TEST(Material, FloatIntAndVectorParametersAreKeptByName) {
    Material material("Tutorial");
    EXPECT_EQ(material.name(), "Tutorial");
    EXPECT_FALSE(material.HasProperty("_Silder"));
    EXPECT_EQ(material.GetFloat("_Silder"), 0.0f);
    EXPECT_EQ(material.GetVector("_Center"), engine::Vector4::zero());

    material.SetFloat("_Silder", 120.5f);
    material.SetInt("_MaskType", 1);
    material.SetVector("_Center", engine::Vector4(3, -4, 0, 0));
    material.SetFloat("_SliderX", 40);
    material.SetFloat("_SliderY", 25);
    EXPECT_TRUE(material.HasProperty("_Silder"));
    EXPECT_TRUE(material.HasProperty("_Center"));
    EXPECT_EQ(material.GetFloat("_Silder"), 120.5f);
    // A value set as a float can be read as an int, which drops the fraction, and the other way
    // round.
    EXPECT_EQ(material.GetInt("_Silder"), 120);
    EXPECT_EQ(material.GetFloat("_MaskType"), 1.0f);
    EXPECT_EQ(material.GetVector("_Center"), engine::Vector4(3, -4, 0, 0));

    // The centre takes x and y of the four-part vector.
    const auto mask = MaskParams::FromMaterial(material);
    EXPECT_EQ(mask, (MaskParams{1, {3, -4}, 120.5f, 40, 25}));
    material.SetFloat("_MaskType", 0.2f);
    EXPECT_EQ(MaskParams::FromMaterial(material).maskType, 0);

    // A copy is an instance of its own, as an image's material is.
    Material copy = material;
    copy.SetFloat("_Silder", 0);
    EXPECT_EQ(material.GetFloat("_Silder"), 120.5f);
}

class TutorialMaskDrawing : public render_test::TempFolderTest {
protected:
    engine::SoftwareRenderer renderer_;
};

TEST_F(TutorialMaskDrawing, DimsTheAreaExceptThroughTheHole) {
    // The canvas has its origin at the frame's bottom-left and y up, at two frame pixels per unit.
    engine::TutorialMaskDraw draw;
    draw.area = engine::Rect(0, 0, 80, 60);
    draw.color = Color(0, 0, 0, 0.5f);
    // The negative y step turns downward rows into the upward canvas axis. Pixel (40, 22) maps to
    // x = 40 * 0.5 = 20 and y = 30 - 22 * 0.5 = 19, 4 above the circle's centre and inside radius
    // 5; row 18 gives y = 21, which is 6 away and dimmed.
    draw.canvasOrigin = Vector2(0, 30);
    draw.canvasPerPixel = Vector2(0.5f, -0.5f);
    const Color32 lit(255, 255, 255, 255);
    // Half-opaque black over white comes to about 128 a channel.
    const Color32 dimmed(128, 128, 128, 255);
    const struct {
        const char* name;
        MaskParams mask;
        struct Probe {
            int x, y;
            bool lit;
        } probes[4];
    } cases[] = {
        {"circle", Circle({20, 15}, 5), {{40, 30, true}, {40, 22, true}, {40, 18, false}, {5, 5, false}}},
        {"box", Box({10, 25}, 6, 2), {{20, 10, true}, {31, 13, true}, {34, 10, false}, {20, 16, false}}},
        {"closed", Circle({20, 15}, 0), {{40, 30, false}, {0, 0, false}, {79, 59, false}, {20, 20, false}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        draw.mask = row.mask;
        // Clearing to white for each row keeps one row's dimming from darkening the next.
        renderer_.BeginFrame(80, 60, Color::white());
        renderer_.DrawTutorialMask(draw);
        renderer_.EndFrame();
        for (const auto& probe : row.probes) {
            EXPECT_TRUE(Near(PixelAt(renderer_, probe.x, probe.y), probe.lit ? lit : dimmed))
                << probe.x << ", " << probe.y;
        }
    }

    // Only the area is dimmed, and clips apply.
    draw.mask = Circle({0, 0}, 0);
    // The area covers 10 to 30 both ways and the clip ends it at x = 20: (15, 15) is in both, (25,
    // 15) is clipped away, and (5, 5) is in the clip but outside the area.
    draw.area = engine::Rect(10, 10, 20, 20);
    renderer_.BeginFrame(80, 60, Color::white());
    renderer_.PushClip(engine::Rect(0, 0, 20, 60));
    renderer_.DrawTutorialMask(draw);
    renderer_.PopClip();
    renderer_.EndFrame();
    EXPECT_TRUE(Near(PixelAt(renderer_, 15, 15), dimmed));
    EXPECT_TRUE(Near(PixelAt(renderer_, 25, 15), lit));
    EXPECT_TRUE(Near(PixelAt(renderer_, 5, 5), lit));
}

} // namespace
