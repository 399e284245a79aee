/*
 * Checks how two frames' draw lists are turned into the rectangles that need redrawing.
 * DirtyRegion::Between compares the lists and gives the bounds of draws that differ, in both their
 * old and new places; DirtyRegion::Merge joins rectangles that overlap or nearly touch and limits
 * how many remain. The table of cases compares whole lists, while the single tests pin down what
 * makes two draws differ and how boxes merge.
 */
#include "RenderTestSupport.h"
#include "engine/render/DirtyRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DirtyRegion;
using engine::FrameDraw;

// A fill of one colour over a box; the box is also its bounds.
FrameDraw Fill(int x, int y, int w, int h, float red = 1.0f) {
    FrameDraw draw;
    draw.kind = FrameDraw::Kind::Fill;
    draw.rect = engine::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    draw.image.color = engine::Color(red, 0.0f, 0.0f, 1.0f);
    // Larger than every box in these tests, so the clip cuts nothing and the bounds can equal the
    // box.
    draw.clip = {0, 0, 1000, 1000};
    draw.bounds = {x, y, w, h};
    return draw;
}

// SDL_Rect is a plain C struct without an == of its own.
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct DiffCase {
    std::string name;
    std::vector<FrameDraw> before;
    std::vector<FrameDraw> after;
    std::vector<SDL_Rect> expected;
};

class DirtyRegionCases : public ::testing::TestWithParam<DiffCase> {};

// The order of the rectangles is left open. Equal counts, and each expected one found, rule out
// extra ones as long as the expected ones differ.
TEST_P(DirtyRegionCases, CoverExactlyTheDrawsThatChanged) {
    const DiffCase& c = GetParam();
    const auto rects = DirtyRegion::Between(c.before, c.after);
    ASSERT_EQ(rects.size(), c.expected.size());
    for (const SDL_Rect& want : c.expected) {
        bool found = false;
        for (const SDL_Rect& got : rects) {
            found = found || SameRect(got, want);
        }
        EXPECT_TRUE(found) << want.x << ", " << want.y << " " << want.w << " x " << want.h;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DirtyRegionCases,
    ::testing::Values(
        DiffCase{"Unchanged", {Fill(0, 0, 10, 10), Fill(50, 50, 10, 10)}, {Fill(0, 0, 10, 10), Fill(50, 50, 10, 10)}, {}},
        // The old place and the new one, far apart, stay two rectangles.
        DiffCase{"Moved", {Fill(0, 0, 10, 10)}, {Fill(500, 500, 10, 10)}, {{0, 0, 10, 10}, {500, 500, 10, 10}}},
        DiffCase{"Recoloured", {Fill(0, 0, 10, 10), Fill(50, 50, 10, 10)}, {Fill(0, 0, 10, 10), Fill(50, 50, 10, 10, 0.5f)},
                 {{50, 50, 10, 10}}},
        // Draws matched after an insertion keep their pixels: only the new draw is dirty.
        DiffCase{"Inserted", {Fill(0, 0, 10, 10), Fill(300, 300, 10, 10)},
                 {Fill(0, 0, 10, 10), Fill(100, 100, 20, 20), Fill(300, 300, 10, 10)}, {{100, 100, 20, 20}}},
        DiffCase{"Removed", {Fill(0, 0, 10, 10), Fill(100, 100, 20, 20), Fill(300, 300, 10, 10)},
                 {Fill(0, 0, 10, 10), Fill(300, 300, 10, 10)}, {{100, 100, 20, 20}}},
        // Two overlapping draws in swapped order change the pixels where they overlap.
        DiffCase{"Reordered", {Fill(0, 0, 20, 20), Fill(10, 10, 20, 20, 0.5f)},
                 {Fill(10, 10, 20, 20, 0.5f), Fill(0, 0, 20, 20)}, {{0, 0, 30, 30}}},
        DiffCase{"ClipChanged",
                 {Fill(0, 0, 10, 10)},
                 {[] {
                     // Clip and bounds shrink together. The dirty box is still the full 10 x 10,
                     // because the pixels outside the new clip have to lose the old draw.
                     FrameDraw clipped = Fill(0, 0, 10, 10);
                     clipped.clip = {0, 0, 5, 5};
                     clipped.bounds = {0, 0, 5, 5};
                     return clipped;
                 }()},
                 {{0, 0, 10, 10}}}),
    render_test::CaseName());

TEST(DirtyRegionTest, DrawsMovedBySubpixelAmountsCountAsChanged) {
    FrameDraw before = Fill(0, 0, 10, 10);
    FrameDraw after = before;
    // Starts from x = 0, where a float can hold so small a step; at 500 it would be rounded away.
    // The bounds stay equal, so only the exact rect tells the draws apart.
    after.rect.x += 1e-6f;
    EXPECT_EQ(DirtyRegion::Between({before}, {after}).size(), 1u);
}

TEST(DirtyRegionTest, TexturesAreComparedByIdAndVersion) {
    FrameDraw before;
    before.kind = FrameDraw::Kind::Turned;
    before.textureId = 7;
    before.textureVersion = 1;
    before.clip = {0, 0, 100, 100};
    before.bounds = {0, 0, 10, 10};
    FrameDraw applied = before;
    // The same texture with newly applied pixels: the id alone would miss it.
    applied.textureVersion = 2;
    FrameDraw other = before;
    other.textureId = 8;
    EXPECT_TRUE(DirtyRegion::Between({before}, {before}).empty());
    EXPECT_EQ(DirtyRegion::Between({before}, {applied}).size(), 1u);
    EXPECT_EQ(DirtyRegion::Between({before}, {other}).size(), 1u);
}

TEST(DirtyRegionTest, OverlappingAndNearlyTouchingRectanglesMergeAndManyBecomeOneBox) {
    // The first two overlap and span 0 to 15 both ways. The third ends at x = 110, where the
    // fourth begins, which gives one box 20 wide.
    const auto merged = DirtyRegion::Merge({{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 0, 10, 10}, {110, 0, 10, 10}});
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_TRUE(SameRect(merged[0], {0, 0, 15, 15}) || SameRect(merged[1], {0, 0, 15, 15}));
    EXPECT_TRUE(SameRect(merged[0], {100, 0, 20, 10}) || SameRect(merged[1], {100, 0, 20, 10}));

    std::vector<SDL_Rect> scattered;
    for (int i = 0; i < 40; ++i) {
        // At 100 pixels apart no two touch, so it is their number that joins them. The box ends at
        // 39 * 100 + 4 = 3904 and 500 + 4 = 504.
        scattered.push_back({i * 100, (i % 2) * 500, 4, 4});
    }
    const auto box = DirtyRegion::Merge(scattered);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_TRUE(SameRect(box[0], {0, 0, 3904, 504}));
}

} // namespace
