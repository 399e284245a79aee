/*
 * Draws small scenes with SoftwareRenderer and probes single pixels to pin down tint, flips,
 * rotation, skew, clipping and reading back. Each scene runs from BeginFrame, which sets the size
 * and clears, through the draw calls to EndFrame, and is read after that. Images can be placed by
 * four corners or by a rectangle with an angle and pivot, and several tests run both forms against
 * the same expected colours. Probes sit well inside areas of one colour and are compared with a
 * tolerance, so filtering at the seams and rounding do not matter.
 */
#include "engine/render/SoftwareRenderer.h"
#include "RenderTestSupport.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using engine::Color32;
using engine::ImageDraw;
using engine::Quad;
using engine::Rect;
using engine::SoftwareRenderer;
using engine::Texture;
using engine::TextureFormat;
using engine::Vector2;
using render_test::Near;
using render_test::PixelAt;

const Color32 kRed(255, 0, 0, 255);
const Color32 kGreen(0, 255, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kBlack(0, 0, 0, 255);

// A 16 x 16 texture of four 8 x 8 blocks: red top-left, green top-right, blue bottom-left, white
// bottom-right.
std::unique_ptr<Texture> Quadrants() {
    auto texture = std::make_unique<Texture>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture->SetPixel32(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
        }
    }
    texture->Apply();
    return texture;
}

std::unique_ptr<Texture> Solid(const Color32& color) {
    auto texture = std::make_unique<Texture>(4, 4);
    // The list must hold exactly one colour per pixel, 4 * 4 = 16. With a single colour, scaling
    // cannot mix in anything else.
    texture->SetPixels32(std::vector<Color32>(16, color));
    texture->Apply();
    return texture;
}

// The frame's corners of a rectangle: bottom-left, top-left, top-right, bottom-right.
Quad CornersOf(const Rect& r) {
    // The y axis points down, so yMax is the bottom edge. Rect(4, 4, 12, 12) gives (4, 16), (4,
    // 4), (16, 4), (16, 16). The order tells the renderer which image corner goes where; starting
    // at another corner would turn the image.
    return {Vector2(r.xMin(), r.yMax()), Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
            Vector2(r.xMax(), r.yMax())};
}

// Adds one renderer to the temporary folder and journal setup. It has no size of its own yet, so a
// test has to begin a frame before it reads pixels.
class SoftwareRendering : public render_test::TempFolderTest {
protected:
    // The quadrant centres of a 32 x 32 image drawn at the frame's origin.
    void ExpectQuadrants(const Color32& topLeft, const Color32& topRight, const Color32& bottomLeft,
                         const Color32& bottomRight) {
        // The image's 16 texels are drawn 32 pixels wide, so the seams lie at 16; 8 and 24 are the
        // points furthest from them.
        EXPECT_TRUE(Near(PixelAt(renderer_, 8, 8), topLeft)) << "top-left";
        EXPECT_TRUE(Near(PixelAt(renderer_, 24, 8), topRight)) << "top-right";
        EXPECT_TRUE(Near(PixelAt(renderer_, 8, 24), bottomLeft)) << "bottom-left";
        EXPECT_TRUE(Near(PixelAt(renderer_, 24, 24), bottomRight)) << "bottom-right";
    }

    SoftwareRenderer renderer_;
};

// The expected colour is the texel times the tint, laid over the clear colour by the resulting
// alpha.
struct TintCase {
    const char* name;
    Color32 texel;
    Color tint;
    Color clear;
    Color32 expected;
};

class SoftwareTint : public SoftwareRendering, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SoftwareTint, BothQuadFormsMultiplyByTheTintAndBlendByAlpha) {
    const auto& row = GetParam();
    const auto texture = Solid(row.texel);
    ImageDraw image;
    // This is a plain pointer that does not keep the texture alive, so the texture has to outlive
    // the drawing.
    image.texture = texture.get();
    image.color = row.tint;
    // Both forms cover the same square, so one expected colour serves for both; each pass starts
    // from a cleared frame.
    for (int form = 0; form < 2; ++form) {
        renderer_.BeginFrame(20, 20, row.clear);
        if (form == 0) {
            renderer_.DrawImage(image, CornersOf(Rect(4, 4, 12, 12)));
        } else {
            // The pivot is the centre of the square, 4 + 12 / 2 = 10, and has no effect at angle
            // 0.
            renderer_.DrawImage(image, Rect(4, 4, 12, 12), 0.0f, Vector2(10, 10));
        }
        renderer_.EndFrame();
        EXPECT_TRUE(Near(PixelAt(renderer_, 10, 10), row.expected)) << (form == 0 ? "corners" : "rectangle");
        // The pixel at (1, 1) lies outside the square and shows that the tint does not spill over
        // the background.
        EXPECT_TRUE(Near(PixelAt(renderer_, 1, 1), Color32(row.clear))) << "outside";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftwareTint,
    ::testing::Values(
        TintCase{"Untinted", {200, 100, 50, 255}, Color::white(), Color::black(), {200, 100, 50, 255}},
        TintCase{"Tinted", {200, 100, 50, 255}, Color(0.5f, 1.0f, 0.0f), Color::black(), {100, 100, 0, 255}},
        TintCase{
            "FadedByTint", {255, 255, 255, 255}, Color(1, 1, 1, 0.5f), Color::blue(), {128, 128, 255, 255}},
        TintCase{"TexelAlpha", {255, 0, 0, 64}, Color::white(), Color::white(), {255, 191, 191, 255}},
        TintCase{"Invisible", {255, 0, 0, 255}, Color(1, 1, 1, 0), Color::green(), {0, 255, 0, 255}}),
    render_test::CaseName());

// The flips to apply and the colour then expected in each quarter of the frame.
struct FlipCase {
    const char* name;
    bool flipX;
    bool flipY;
    Color32 topLeft, topRight, bottomLeft, bottomRight;
};

class SoftwareFlip : public SoftwareRendering, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SoftwareFlip, FlipsMirrorTheImageInBothQuadForms) {
    const auto& row = GetParam();
    const auto texture = Quadrants();
    ImageDraw image;
    image.texture = texture.get();
    image.flipX = row.flipX;
    image.flipY = row.flipY;
    for (int form = 0; form < 2; ++form) {
        // Names the form in any failure reported from ExpectQuadrants, whose own messages give
        // just the quarter.
        SCOPED_TRACE(form == 0 ? "corners" : "rectangle");
        renderer_.BeginFrame(32, 32, Color::black());
        if (form == 0) {
            renderer_.DrawImage(image, CornersOf(Rect(0, 0, 32, 32)));
        } else {
            renderer_.DrawImage(image, Rect(0, 0, 32, 32), 0.0f, Vector2(16, 16));
        }
        renderer_.EndFrame();
        ExpectQuadrants(row.topLeft, row.topRight, row.bottomLeft, row.bottomRight);
    }
}

// A flip in x swaps the two colours within each row, a flip in y swaps the rows, and both together
// exchange the diagonals.
INSTANTIATE_TEST_SUITE_P(Cases, SoftwareFlip,
                         ::testing::Values(FlipCase{"None", false, false, kRed, kGreen, kBlue, kWhite},
                                           FlipCase{"X", true, false, kGreen, kRed, kWhite, kBlue},
                                           FlipCase{"Y", false, true, kBlue, kWhite, kRed, kGreen},
                                           FlipCase{"Both", true, true, kWhite, kBlue, kGreen, kRed}),
                         render_test::CaseName());

TEST_F(SoftwareRendering, QuarterTurnsRotateClockwiseAboutThePivot) {
    const auto texture = Quadrants();
    ImageDraw image;
    image.texture = texture.get();
    renderer_.BeginFrame(32, 32, Color::black());
    // Turned clockwise, red moves from top-left to top-right and blue moves up from bottom-left to
    // top-left.
    renderer_.DrawImage(image, Rect(0, 0, 32, 32), 90.0f, Vector2(16, 16));
    renderer_.EndFrame();
    ExpectQuadrants(kBlue, kRed, kWhite, kGreen);

    // The same turn given as corners: the image's bottom-left lands top-left, and so on.
    renderer_.BeginFrame(32, 32, Color::black());
    // Read in the corner order of CornersOf: bottom-left at (0, 0), top-left at (32, 0), top-right
    // at (32, 32), bottom-right at (0, 32).
    renderer_.DrawImage(image, Quad{Vector2(0, 0), Vector2(32, 0), Vector2(32, 32), Vector2(0, 32)});
    renderer_.EndFrame();
    ExpectQuadrants(kBlue, kRed, kWhite, kGreen);

    // Mirrored corners (the image's left edge on the right) turn and mirror it.
    renderer_.BeginFrame(32, 32, Color::black());
    // The top-left corner, red, is now at (32, 0) and the bottom-left, blue, at (32, 32), so the
    // corners run the other way round and the renderer has to mirror as well as place.
    renderer_.DrawImage(image, Quad{Vector2(32, 32), Vector2(32, 0), Vector2(0, 0), Vector2(0, 32)});
    renderer_.EndFrame();
    ExpectQuadrants(kGreen, kRed, kWhite, kBlue);

    // About the top-left corner a quarter turn swings the image left of the frame, out of sight.
    renderer_.BeginFrame(32, 32, Color::black());
    // With y pointing down, this turn takes (x, y) to (-y, x), so the image covers x from -32 to
    // 0.
    renderer_.DrawImage(image, Rect(0, 0, 32, 32), 90.0f, Vector2(0, 0));
    renderer_.EndFrame();
    ExpectQuadrants(kBlack, kBlack, kBlack, kBlack);
}

TEST_F(SoftwareRendering, SkewedCornersMapTheImageOntoTheParallelogram) {
    const auto texture = Quadrants();
    ImageDraw image;
    image.texture = texture.get();
    renderer_.BeginFrame(48, 32, Color::black());
    // The left edge is at x = 8 - y / 4 and the image is 32 wide in every row. At y 8 it spans 6
    // to 38, so the probes at 14 and 30 are a quarter and three quarters across; at y 24 it spans
    // 2 to 34, which gives 10 and 26. The last two probes miss the slanted sides: at y 2, for
    // example, the image begins at 7.5.
    renderer_.DrawImage(image, Quad{Vector2(0, 32), Vector2(8, 0), Vector2(40, 0), Vector2(32, 32)});
    renderer_.EndFrame();
    EXPECT_TRUE(Near(PixelAt(renderer_, 14, 8), kRed));
    EXPECT_TRUE(Near(PixelAt(renderer_, 30, 8), kGreen));
    EXPECT_TRUE(Near(PixelAt(renderer_, 10, 24), kBlue));
    EXPECT_TRUE(Near(PixelAt(renderer_, 26, 24), kWhite));
    EXPECT_TRUE(Near(PixelAt(renderer_, 2, 2), kBlack));
    EXPECT_TRUE(Near(PixelAt(renderer_, 44, 30), kBlack));
}

TEST_F(SoftwareRendering, SpriteRegionsAndSolidQuadsAndGreyDraw) {
    // The sprite takes a shared texture, so the unique pointer is turned into a shared one.
    const auto texture = std::shared_ptr<Texture>(Quadrants());
    // The region's y counts from the top, like the texture's rows, so this picks the green block.
    const engine::Sprite green("Green", texture, Rect(8, 0, 8, 8));
    renderer_.BeginFrame(32, 32, Color::black());
    renderer_.DrawImage(ImageDraw::Of(green), CornersOf(Rect(0, 0, 16, 16)));
    // An image without a texture draws as a plain rectangle in its colour.
    ImageDraw solid;
    solid.color = Color(0.0f, 0.0f, 1.0f, 1.0f);
    renderer_.DrawImage(solid, Rect(16, 0, 16, 16), 0.0f, Vector2());
    ImageDraw grey = ImageDraw::Of(green);
    grey.grey = true;
    renderer_.DrawImage(grey, CornersOf(Rect(0, 16, 16, 16)));
    renderer_.EndFrame();
    EXPECT_TRUE(Near(PixelAt(renderer_, 8, 8), kGreen));
    EXPECT_TRUE(Near(PixelAt(renderer_, 24, 8), kBlue));
    // Grey drops the hue and keeps the brightness: pure green gives 255 * 0.587, about 150, in all
    // three channels.
    EXPECT_TRUE(Near(PixelAt(renderer_, 8, 24), Color32(150, 150, 150, 255)));
    // Nothing was drawn in this quarter, so it still has the clear colour.
    EXPECT_TRUE(Near(PixelAt(renderer_, 24, 24), kBlack));
}

TEST_F(SoftwareRendering, DrawingSeesTexturePixelsOnlyAfterApply) {
    auto texture = Solid(kRed);
    ImageDraw image;
    image.texture = texture.get();
    const auto draw = [&] {
        // Clearing to black each time means that red in the second call comes from a new draw, not
        // from pixels left in the frame.
        renderer_.BeginFrame(8, 8, Color::black());
        renderer_.DrawImage(image, CornersOf(Rect(0, 0, 8, 8)));
        renderer_.EndFrame();
        return PixelAt(renderer_, 4, 4);
    };
    EXPECT_TRUE(Near(draw(), kRed));
    texture->SetPixels32(std::vector<Color32>(16, kGreen));
    // The texture's own pixels are green by now, but the renderer keeps drawing what it took up at
    // the last Apply.
    EXPECT_TRUE(Near(draw(), kRed));
    texture->Apply();
    EXPECT_TRUE(Near(draw(), kGreen));
}

TEST_F(SoftwareRendering, FilledRectanglesBlendAndClipsNest) {
    renderer_.BeginFrame(32, 32, Color::white());
    renderer_.FillRect(Rect(0, 0, 32, 4), Color(0, 0, 0, 0.5f));
    renderer_.PushClip(Rect(8, 8, 16, 16));
    renderer_.FillRect(Rect(0, 0, 32, 32), Color::red());
    // A new clip is cut down by the one around it: (8, 8)-(24, 24) and (16, 0)-(48, 20) leave (16,
    // 8)-(24, 20).
    renderer_.PushClip(Rect(16, 0, 32, 20));
    renderer_.FillRect(Rect(0, 0, 32, 32), Color::blue());
    renderer_.PushClip(Rect(0, 0, 4, 4)); // outside the outer clip: nothing gets through
    renderer_.FillRect(Rect(0, 0, 32, 32), Color::green());
    // The empty clip has to stop images as well as fills, so both kinds are tried.
    renderer_.DrawImage(ImageDraw(), Rect(0, 0, 32, 32), 0.0f, Vector2());
    renderer_.PopClip();
    renderer_.PopClip();
    // Two pops bring back the first clip, which contains this square; under the second clip,
    // ending at y 20, it would be lost.
    renderer_.FillRect(Rect(20, 20, 2, 2), Color::black());
    renderer_.PopClip();
    // With the last clip popped the whole frame can be drawn on again. Each PushClip needs its
    // PopClip, or later drawing stays cut.
    renderer_.FillRect(Rect(28, 28, 4, 4), Color::green());
    renderer_.EndFrame();

    // The telling probes are (26, 10), inside the second clip as given but outside the first, so
    // still white, and (20, 22), below the blue area but inside the first clip, so still red. The
    // bar at the top is half-transparent black over white, hence 127.
    const struct {
        int x, y;
        Color32 expected;
    } probes[] = {
        {2, 2, {127, 127, 127, 255}},
        {2, 10, kWhite},
        {10, 10, kRed},
        {20, 10, kBlue},
        {20, 22, kRed},
        {21, 21, kBlack},
        {26, 10, kWhite},
        {4, 30, kWhite},
        {30, 30, kGreen},
    };
    for (const auto& probe : probes) {
        EXPECT_TRUE(Near(PixelAt(renderer_, probe.x, probe.y), probe.expected)) << probe.x << ", " << probe.y;
    }
}

TEST_F(SoftwareRendering, ImagesCrossingAClipEdgeShowTheirInsidePart) {
    // Each image crosses one edge of the clip (8, 8)-(24, 24); only the part inside may show, flipped or not.
    auto texture = Quadrants();
    renderer_.BeginFrame(32, 32, Color::white());
    renderer_.PushClip(Rect(8, 8, 16, 16));
    ImageDraw image;
    image.texture = texture.get();
    // Spans x -8 to 16, of which the clip keeps 8 to 16. Pixel 12 lies 20.5 / 1.5, about 13.7
    // texels in, which is green; squeezing the whole image into the visible part would also shift
    // the colours.
    renderer_.DrawImage(image, CornersOf(Rect(-8, 8, 24, 8))); // over the left edge
    image.flipX = true;
    // Spans x 16 to 40, of which 16 to 24 stays. Pixel 20 is 3 texels from the left end, and
    // mirrored that is texel 13, again green. Cutting the wrong end of the source would show red.
    renderer_.DrawImage(image, CornersOf(Rect(16, 16, 24, 8))); // over the right edge, mirrored
    ImageDraw solid;
    solid.color = Color::blue();
    // Covers (4, 20) to (12, 28), of which (8, 20) to (12, 24) is inside the clip.
    renderer_.DrawImage(solid, CornersOf(Rect(4, 20, 8, 8))); // a solid colour over the bottom-left corner
    renderer_.PopClip();
    renderer_.EndFrame();
    // The images' top rows are the texture's red and green half (1.5 pixels a texel across, 2 texels a pixel down).
    EXPECT_TRUE(Near(PixelAt(renderer_, 12, 9), kGreen)) << "inside the clip, left image";
    EXPECT_TRUE(Near(PixelAt(renderer_, 4, 9), kWhite)) << "outside the clip, left image";
    EXPECT_TRUE(Near(PixelAt(renderer_, 20, 17), kGreen)) << "inside the clip, right image";
    EXPECT_TRUE(Near(PixelAt(renderer_, 28, 17), kWhite)) << "outside the clip, right image";
    EXPECT_TRUE(Near(PixelAt(renderer_, 10, 22), kBlue)) << "inside the clip, solid";
    EXPECT_TRUE(Near(PixelAt(renderer_, 6, 22), kWhite)) << "outside the clip, solid";
    // Mirrored, the right image's left end shows the texture's right end.
    EXPECT_TRUE(Near(PixelAt(renderer_, 17, 18), texture->GetPixel32(15, 4))) << "mirrored source";
}

TEST_F(SoftwareRendering, PixelsReadIntoTexturesInTheirFormat) {
    SoftwareRenderer target(64, 32);
    // Cleared to full transparency, so the alpha left by the drawing can be read back.
    target.BeginFrame(64, 32, Color(0, 0, 0, 0));
    target.FillRect(Rect(0, 0, 32, 32), Color::red());
    // Half-transparent blue over nothing is stored as about (0, 0, 127, 127): blending scales the
    // colour by its alpha as well.
    target.FillRect(Rect(32, 0, 32, 32), Color(0, 0, 1, 0.5f));
    target.EndFrame();
    EXPECT_EQ(target.width(), 64);
    EXPECT_EQ(target.height(), 32);
    EXPECT_EQ(target.ReadPixels(0, 0, 64, 32).size(), 64u * 32u);
    // Columns 60 to 67 run past the width of 64, and such an area is refused whole, not cut to
    // fit.
    EXPECT_TRUE(target.ReadPixels(60, 0, 8, 8).empty());
    // Read into a list of its own: only one of the area's size is filled.
    std::vector<Color32> into(8 * 4, kBlack);
    // The area needs 8 * 5 = 40 pixels and the list holds 32, so the call fails and leaves the
    // list as it was.
    EXPECT_FALSE(target.ReadPixelsInto(0, 0, 8, 5, into));
    EXPECT_EQ(into.front(), kBlack);
    // Columns 28 to 35 straddle the seam at 32, so the area has both colours and a misplaced row
    // or column would show.
    ASSERT_TRUE(target.ReadPixelsInto(28, 0, 8, 4, into));
    EXPECT_EQ(into, target.ReadPixels(28, 0, 8, 4));
    EXPECT_EQ(into.front(), kRed);

    Texture argb(64, 32, TextureFormat::ARGB32);
    argb.ReadPixels(target, Rect(0, 0, 64, 32), 0, 0);
    argb.Apply();
    EXPECT_EQ(argb.GetPixel32(5, 5), kRed);
    EXPECT_TRUE(Near(argb.GetPixel32(40, 5), Color32(0, 0, 127, 127)));

    // A rectangle partly outside the frame reads what lies inside, placed at the destination.
    Texture rgb(8, 8, TextureFormat::RGB24);
    // Only columns 60 to 63 and rows 28 to 31 exist, a 4 x 4 piece that lands on (2, 3) to (5, 6).
    // Pixels just beside it keep the texture's black.
    rgb.ReadPixels(target, Rect(60, 28, 10, 10), 2, 3);
    EXPECT_EQ(rgb.width(), 8);
    EXPECT_EQ(rgb.format(), TextureFormat::RGB24);
    // RGB24 has no alpha, so the 127 in the frame reads back as 255 while the colour is unchanged.
    EXPECT_TRUE(Near(rgb.GetPixel32(2, 3), Color32(0, 0, 127, 255)));
    EXPECT_TRUE(Near(rgb.GetPixel32(5, 6), Color32(0, 0, 127, 255)));
    EXPECT_EQ(rgb.GetPixel32(6, 6), kBlack);
    EXPECT_EQ(rgb.GetPixel32(1, 3), kBlack);

    // The read texture draws like any other: render to texture, then show it.
    ImageDraw image;
    // This texture had its Apply after the read, which drawing depends on.
    image.texture = &argb;
    renderer_.BeginFrame(16, 8, Color::white());
    renderer_.DrawImage(image, CornersOf(Rect(0, 0, 16, 8)));
    renderer_.EndFrame();
    EXPECT_TRUE(Near(PixelAt(renderer_, 2, 4), kRed));
    // The stored (0, 0, 127, 127) is blended over white once more: red and green keep 255 * 0.5 =
    // 128, and blue gets 127 * 0.5 + 128 = 191.
    EXPECT_TRUE(Near(PixelAt(renderer_, 13, 4), Color32(128, 128, 191, 255)));
}

} // namespace
