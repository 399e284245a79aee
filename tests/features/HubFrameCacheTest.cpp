/*
 * Draws one running hub through two software renderers, one with its frame cache switched off, and
 * compares their pixels frame by frame. The world steps once and is then drawn twice, so both
 * images show the same state. Both renderers live through the whole loop, since a cache needs
 * earlier frames to reuse.
 */
#include "HubFixture.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/Outfits.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace hubtest {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

void DrawFrame(engine::testing::TestWorld& test, engine::SoftwareRenderer& renderer) {
    renderer.BeginFrame(kWidth, kHeight, engine::Color::black());
    test.runtime().Render(renderer);
    renderer.EndFrame();
}

std::size_t DifferingPixels(const engine::SoftwareRenderer& a, const engine::SoftwareRenderer& b) {
    const auto left = a.ReadPixels(0, 0, kWidth, kHeight);
    const auto right = b.ReadPixels(0, 0, kWidth, kHeight);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
        differing += left[i] == right[i] ? 0 : 1;
    }
    // Unmatched pixels count as differing, so reads of 5 and 3 pixels that agree on the first 3
    // give 2. The larger size comes first because an unsigned difference would wrap.
    return differing + (left.size() > right.size() ? left.size() - right.size() : right.size() - left.size());
}

class HubFrameCache : public HubFixture {};

// The hub drawn frame after frame, redrawing only what changed, against the same frames drawn whole: the
// totals count up, the award pop-up comes and goes and the doll is dressed in between.
TEST_F(HubFrameCache, RedrawingOnlyWhatChangedShowsTheSameHubPixelForPixel) {
    StartPanel& hub = Boot();
    engine::SoftwareRenderer cached(kWidth, kHeight);
    engine::SoftwareRenderer whole(kWidth, kHeight);
    whole.SetFrameCache(false);
    bool redrewLess = false;
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 4) {
            const auto items = zereziv::testing::FirstSuitItems();
            ASSERT_FALSE(items.empty());
            hub.ChangeStartPlayer(items);
        }
        test().Step();
        DrawFrame(test(), cached);
        DrawFrame(test(), whole);
        EXPECT_EQ(DifferingPixels(cached, whole), 0u) << "frame " << frame;
        // One frame below 1080 * 1920 = 2073600 pixels is enough; without this check, a cache that
        // redrew everything would pass too.
        redrewLess = redrewLess || cached.lastFrameStats().pixelsRedrawn < std::int64_t{kWidth} * kHeight;
    }
    EXPECT_TRUE(redrewLess) << "every frame was drawn whole";
}

} // namespace
} // namespace hubtest
