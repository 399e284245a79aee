/*
 * Draws text with the software renderer on a white frame, reads the pixels back and judges the
 * result by where ink landed and what colour it has. A table of cases feeds one parameterised
 * test: a row becomes a TextDraw, is drawn in a frame of its own, and the bounding box of the
 * non-white pixels is compared with the edges or centre of the row's rectangle. A second test
 * draws one text in several colours, then with no font at all. Both rely on the order BeginFrame,
 * DrawText, EndFrame, read back, and on the white clear, because whatever is not pure white counts
 * as ink.
 */
#include "FontFixture.h"
#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::Color;
using engine::Color32;
using engine::HorizontalAlignment;
using engine::Rect;
using engine::TextDraw;
using engine::VerticalAlignment;

// The rectangles in the case table lie at least 5 pixels inside this frame on all sides, so ink
// that strays a little past a rectangle still lands on pixels that are read and counted.
constexpr int kFrameWidth = 200;
constexpr int kFrameHeight = 120;

// Where the ink is: the bounding box of the pixels that are not the white background.
struct Ink {
    // Ink pixels whose centre lies in the rectangle; these alone widen the box below.
    int count = 0;
    // Ink pixels beyond the rectangle. They are kept out of the box, so a stray pixel shows up
    // here and does not shift the alignment checks.
    int outside = 0;
    // The box starts inside out (left 200, right -1), so the first ink pixel replaces all four
    // values through min and max. With no ink it stays inside out.
    int left = kFrameWidth;
    int top = kFrameHeight;
    // Right and bottom are exclusive: a single pixel at x = 5 gives left 5 and right 6, which
    // makes (left + right) / 2 its true centre, 5.5.
    int right = -1;
    int bottom = -1;
};

// Expects a finished frame of exactly kFrameWidth by kFrameHeight, as the read and the index
// arithmetic below use these constants and not the renderer's own size.
Ink InkOf(const engine::Renderer& renderer, const Rect& rect) {
    Ink ink;
    const auto pixels = renderer.ReadPixels(0, 0, kFrameWidth, kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            // Pixels come row by row: (3, 2) is at index 2 * 200 + 3 = 403.
            const auto& pixel = pixels[static_cast<std::size_t>(y * kFrameWidth + x)];
            // One channel below 255 is enough, so the faint antialiased rim of a glyph counts as
            // ink too. Alpha is ignored.
            if (pixel.r == 255 && pixel.g == 255 && pixel.b == 255) {
                continue;
            }
            // Testing the pixel's centre avoids doubt at the edges: for a rectangle from x = 20 to
            // 170, pixels 20 (20.5) to 169 (169.5) are in, while 19 and 170 are out.
            if (!rect.Contains(engine::Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f))) {
                ++ink.outside;
                continue;
            }
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    return ink;
}

struct TextCase {
    const char* name;
    std::string text;
    Rect rect;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    bool wrap;
    // Whether the ink fills the rectangle to its edges (then alignment cannot be seen).
    bool overflows;
};

// Joins the fixture that supplies latin_ and cjk_ with one table row per test run.
class TextDrawing : public render_test::FontTest, public ::testing::WithParamInterface<TextCase> {
protected:
    // Turns a row into a draw with fixed size and colour. The draw holds plain pointers to the
    // fixture's fonts, so it must not outlive the fixture.
    TextDraw Draw(const TextCase& row) const {
        TextDraw draw;
        draw.text = row.text;
        draw.font = latin_.get();
        draw.fallback = cjk_.get();
        draw.size = 18;
        draw.color = Color::black();
        draw.rect = row.rect;
        draw.horizontal = row.horizontal;
        draw.vertical = row.vertical;
        draw.wrap = row.wrap;
        return draw;
    }

    engine::SoftwareRenderer renderer_;
};

// First checks that there is ink and that none of it leaves the rectangle, then picks one
// horizontal and one vertical check from the row's alignment.
TEST_P(TextDrawing, InkStaysInsideTheRectangleWhereTheAlignmentPutsIt) {
    const auto& row = GetParam();
    renderer_.BeginFrame(kFrameWidth, kFrameHeight, Color::white());
    renderer_.DrawText(Draw(row));
    renderer_.EndFrame();
    const Ink ink = InkOf(renderer_, row.rect);
    // Without this a blank frame would pass the check for stray ink and, in an overflowing row,
    // the whole test.
    EXPECT_GT(ink.count, 30);
    EXPECT_EQ(ink.outside, 0);
    if (row.overflows) {
        return;
    }
    // Glyphs sit a few pixels inside their line box (bearings, ascent and descent).
    const float inkCenterX = static_cast<float>(ink.left + ink.right) / 2.0f;
    // For the rectangle {20, 10, 150, 90} the centre is (95, 55), so centred ink must have its
    // middle within 92 to 98 across and 51 to 59 down.
    const float inkCenterY = static_cast<float>(ink.top + ink.bottom) / 2.0f;
    switch (row.horizontal) {
    case HorizontalAlignment::Left:
        // An upper limit is enough: ink left of the rectangle has already been counted as outside,
        // so this difference cannot be negative.
        EXPECT_LE(static_cast<float>(ink.left) - row.rect.xMin(), 4.0f);
        break;
    case HorizontalAlignment::Center:
        EXPECT_NEAR(inkCenterX, row.rect.center().x, 3.0f);
        break;
    case HorizontalAlignment::Right:
        // ink.right is exclusive like xMax, so ink that touches the edge gives 0: for a right edge
        // at 170, the last ink column must be 165 or later.
        EXPECT_LE(row.rect.xMax() - static_cast<float>(ink.right), 4.0f);
        break;
    }
    switch (row.vertical) {
    case VerticalAlignment::Top:
        // For a rectangle starting at y = 10, the first inked row may be 10 to 18. The room is
        // wider than across because the space above the letters within a line counts as well.
        EXPECT_LE(static_cast<float>(ink.top) - row.rect.yMin(), 8.0f);
        break;
    case VerticalAlignment::Middle:
        EXPECT_NEAR(inkCenterY, row.rect.center().y, 4.0f);
        break;
    case VerticalAlignment::Bottom:
        EXPECT_LE(row.rect.yMax() - static_cast<float>(ink.bottom), 8.0f);
        break;
    }
}

// The rows cover the three alignments in both directions, with Latin, Chinese and mixed text. The
// two with overflows set, one too wide with wrapping off and one with five lines in a box 40 high,
// test clipping and stop before the alignment checks.
INSTANTIATE_TEST_SUITE_P(Cases, TextDrawing,
                         ::testing::Values(TextCase{"LatinTopLeft",
                                                    "Hello",
                                                    {20, 10, 150, 50},
                                                    HorizontalAlignment::Left,
                                                    VerticalAlignment::Top,
                                                    true,
                                                    false},
                                           TextCase{"LatinMiddleCenter",
                                                    "Mid",
                                                    {20, 10, 150, 90},
                                                    HorizontalAlignment::Center,
                                                    VerticalAlignment::Middle,
                                                    true,
                                                    false},
                                           TextCase{"LatinBottomRight",
                                                    "End",
                                                    {20, 10, 150, 90},
                                                    HorizontalAlignment::Right,
                                                    VerticalAlignment::Bottom,
                                                    true,
                                                    false},
                                           TextCase{"LatinWrappedLines",
                                                    "one two three four five six",
                                                    {30, 5, 80, 110},
                                                    HorizontalAlignment::Center,
                                                    VerticalAlignment::Top,
                                                    true,
                                                    false},
                                           TextCase{"LatinOverflowingUnwrapped",
                                                    "This line is far too long for its box",
                                                    {40, 40, 60, 20},
                                                    HorizontalAlignment::Left,
                                                    VerticalAlignment::Top,
                                                    false,
                                                    true},
                                           TextCase{"ChineseWrapped",
                                                    "你好，世界！这是一段需要换行的中文",
                                                    {30, 10, 90, 100},
                                                    HorizontalAlignment::Left,
                                                    VerticalAlignment::Top,
                                                    true,
                                                    false},
                                           TextCase{"ChineseTooTallForItsBox",
                                                    "第一行\n第二行\n第三行\n第四行\n第五行",
                                                    {50, 30, 100, 40},
                                                    HorizontalAlignment::Center,
                                                    VerticalAlignment::Top,
                                                    true,
                                                    true},
                                           TextCase{"MixedMiddleRight",
                                                    "分数 Score 100",
                                                    {10, 10, 180, 100},
                                                    HorizontalAlignment::Right,
                                                    VerticalAlignment::Middle,
                                                    true,
                                                    false}),
                         render_test::CaseName());

class TextColour : public render_test::FontTest {
protected:
    engine::SoftwareRenderer renderer_;
};

// One TextDraw is reused and just its colour changes between frames, so a colour held over from
// the previous draw of the same text would make the next row fail.
TEST_F(TextColour, TheSameTextTakesEachDrawsColourAndFade) {
    TextDraw draw;
    draw.text = "Colour 颜色";
    draw.font = latin_.get();
    draw.fallback = cjk_.get();
    draw.size = 24;
    draw.rect = Rect(0, 0, kFrameWidth, kFrameHeight);
    const struct {
        Color color;
        // The colour over white where a glyph covers a pixel fully. Black at half alpha leaves
        // half of the white: 255 * 0.5 = 127.5, hence 128.
        Color32 strongest;
    } cases[] = {
        {Color::red(), {255, 0, 0, 255}},
        {Color::blue(), {0, 0, 255, 255}},
        {Color(0, 0, 0, 0.5f), {128, 128, 128, 255}},
    };
    for (const auto& row : cases) {
        draw.color = row.color;
        renderer_.BeginFrame(kFrameWidth, kFrameHeight, Color::white());
        renderer_.DrawText(draw);
        renderer_.EndFrame();
        // The most covered pixel shows the colour itself.
        const auto pixels = renderer_.ReadPixels(0, 0, kFrameWidth, kFrameHeight);
        // Despite its name this is the pixel nearest to the expected colour, not the darkest one.
        // Should the frame hold nothing but white, white itself is returned and the comparison
        // below fails.
        const auto darkest =
            std::min_element(pixels.begin(), pixels.end(), [&](const Color32& a, const Color32& b) {
                // Sum of the channel differences. For red, a white pixel scores 0 + 255 + 255 =
                // 510 and a fully covered one 0.
                const auto distance = [&](const Color32& c) {
                    return std::abs(c.r - row.strongest.r) + std::abs(c.g - row.strongest.g) +
                           std::abs(c.b - row.strongest.b);
                };
                return distance(a) < distance(b);
            });
        EXPECT_TRUE(render_test::Near(*darkest, row.strongest, 3)) << row.color;
    }
    // Without any font nothing is drawn.
    draw.font = nullptr;
    // The fallback has to go as well, since a fallback alone is enough for text to be laid out.
    draw.fallback = nullptr;
    renderer_.BeginFrame(kFrameWidth, kFrameHeight, Color::white());
    renderer_.DrawText(draw);
    renderer_.EndFrame();
    // The rectangle is the whole frame here, so a count of 0 means that no pixel differs from
    // white.
    EXPECT_EQ(InkOf(renderer_, draw.rect).count, 0);
}

} // namespace
