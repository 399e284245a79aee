/*
 * Checks scaled drawing from two sides. The parameterised test draws one picture through
 * SoftwareRenderer and again through plain SDL calls, then compares the frames pixel by pixel. The
 * fixture tests drive SdlTextureCache directly: they ask for copies by key, mark frames with
 * NextFrame and read from scaledPixels() which copies are still held.
 */
#include "RenderTestSupport.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::ImageDraw;
using engine::Rect;
using engine::SdlTextureCache;
using engine::SoftwareRenderer;
using engine::Texture;
using engine::Vector2;

// A 20 x 12 picture with a gradient and partly transparent columns.
std::unique_ptr<Texture> Gradient(int width = 20, int height = 12) {
    auto texture = std::make_unique<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At the default size neither modulo takes effect (19 * 12 = 228, 11 * 20 = 220); they
            // wrap the values for larger pictures. Every third column has alpha 100, so blending
            // is tested along with scaling.
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 12 % 256), static_cast<std::uint8_t>(y * 20 % 256),
                                              200, static_cast<std::uint8_t>(x % 3 == 0 ? 100 : 255)));
        }
    }
    // Drawing takes up pixel changes at Apply, so this has to follow the loop.
    texture->Apply();
    return texture;
}

// One destination and tint; the picture, the frame size and the background are the same for all
// rows.
struct ScaleCase {
    std::string name;
    Rect destination;
    Color tint;
};

class ScaledCopies : public ::testing::TestWithParam<ScaleCase> {};

// The copy kept for a size is SDL's own linear stretch of the picture, blended as SDL blends a scaled copy.
TEST_P(ScaledCopies, LookLikeSdlsOwnScaledCopy) {
    const ScaleCase& c = GetParam();
    const auto texture = Gradient();
    SoftwareRenderer renderer(64, 48);
    ImageDraw image;
    image.texture = texture.get();
    image.color = c.tint;
    renderer.BeginFrame(64, 48, Color(0.2f, 0.3f, 0.4f, 1.0f));
    // With an angle of 0 the pivot does not move anything.
    renderer.DrawImage(image, c.destination, 0.0f, c.destination.center());
    renderer.EndFrame();

    // From here SDL draws the same scene by itself, to give the expected pixels.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* plain = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 20, 12);
    // The row length is in bytes: 20 pixels of 4 bytes. The 20 x 12 repeats Gradient's default
    // size and has to change with it.
    SDL_UpdateTexture(plain, nullptr, texture->pixels().data(), 20 * 4);
    // Blend and scale mode are set outright, so the reference does not hang on SDL's defaults or
    // hints.
    SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(plain, SDL_ScaleModeLinear);
    // SDL takes the tint in whole bytes, so it is converted first; an alpha of 0.6 becomes 153.
    const Color32 tint(c.tint);
    SDL_SetTextureColorMod(plain, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(plain, tint.a);
    const Color32 clear(Color(0.2f, 0.3f, 0.4f, 1.0f));
    SDL_SetRenderDrawColor(sdl, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl);
    const SDL_FRect where{c.destination.x, c.destination.y, c.destination.width, c.destination.height};
    SDL_RenderCopyF(sdl, plain, nullptr, &where);
    std::vector<Color32> expected(64 * 48);
    // The pixels must be read before the renderer and its surface go. RGBA32 names the order of
    // bytes in memory, which lets SDL write straight into Color32 values.
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, expected.data(), 64 * 4);
    // Released in reverse order of dependence: the texture belongs to the renderer, and the
    // renderer draws on the surface.
    SDL_DestroyTexture(plain);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);

    const auto drawn = renderer.ReadPixels(0, 0, 64, 48);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Stops at the first mismatch. Index 130, for example, is reported as pixel 2, 2.
        ASSERT_TRUE(render_test::Near(drawn[i], expected[i])) << "pixel " << i % 64 << ", " << i / 64;
    }
}

// Down has a fractional position and size, so rounding to whole pixels counts. PastTheEdge spans x
// -12 to 28 and y 30 to 60, crossing the left and bottom edges of the 64 x 48 frame.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaledCopies,
                         ::testing::Values(ScaleCase{"Up", Rect(3, 4, 50, 30), Color::white()},
                                           ScaleCase{"Down", Rect(10.6f, 7.2f, 9.5f, 5.9f), Color::white()},
                                           ScaleCase{"TintedAndFaded", Rect(3, 4, 41, 37), Color(1.0f, 0.5f, 0.2f, 0.6f)},
                                           ScaleCase{"PastTheEdge", Rect(-12, 30, 40, 30), Color::white()}),
                         render_test::CaseName());

// Holds a cache on a bare SDL renderer. The tiny target is there because a software renderer needs
// one; the tests look at the cache, not at the target's pixels.
class ScaledCopyCache : public render_test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        cache_ = std::make_unique<SdlTextureCache>(renderer_);
    }
    void TearDown() override {
        // SDL_DestroyRenderer frees the renderer's textures, so the cache has to let go of its own
        // first.
        cache_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        TempFolderTest::TearDown();
    }
    static SdlTextureCache::ScaledKey KeyOf(const Texture& texture, int width, int height) {
        // The source region is the whole picture, so two keys for one texture differ just in the
        // size asked for.
        return {texture.id(), false, {0, 0, texture.width(), texture.height()}, width, height, false, false, {}};
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextureCache> cache_;
};

TEST_F(ScaledCopyCache, KeepsACopyPerSizeAndDropsTheOldSizeOfARegionWhoseSizeMovesOn) {
    const auto texture = Gradient();
    SDL_Texture* first = cache_->Scaled(*texture, KeyOf(*texture, 40, 24));
    ASSERT_NE(first, nullptr);
    // Two sizes in one frame stay.
    ASSERT_NE(cache_->Scaled(*texture, KeyOf(*texture, 30, 18)), nullptr);
    cache_->NextFrame();
    EXPECT_EQ(cache_->Scaled(*texture, KeyOf(*texture, 40, 24)), first);
    // 960 + 540 = 1500 pixels: the 30 x 18 copy is still held although this frame has not asked
    // for it.
    EXPECT_EQ(cache_->scaledPixels(), 40 * 24 + 30 * 18);
    cache_->NextFrame();
    // A new size of the same region in a later frame pushes out both older sizes, which leaves
    // 1025 pixels.
    ASSERT_NE(cache_->Scaled(*texture, KeyOf(*texture, 41, 25)), nullptr);
    EXPECT_EQ(cache_->scaledPixels(), 41 * 25);
}

TEST_F(ScaledCopyCache, StaysWithinItsBudgetDroppingTheLeastRecentlyDrawn) {
    const auto texture = Gradient();
    // A frame each of large copies of different regions: the oldest go once the budget is passed.
    for (int k = 0; k < 10; ++k) {
        cache_->NextFrame();
        auto key = KeyOf(*texture, 1000, 1000);
        // The region narrows from 20 to 11 texels, so each key names a different region. Otherwise
        // the copies might go as old sizes of one region and the budget would not be tested.
        key.source.w -= k;
        ASSERT_NE(cache_->Scaled(*texture, key), nullptr);
        EXPECT_LE(cache_->scaledPixels(), SdlTextureCache::kScaledPixelBudget);
    }
    // The total must end within one copy, a million pixels, of the budget: the cache fills up and
    // gives up no more than it has to.
    EXPECT_GT(cache_->scaledPixels(), SdlTextureCache::kScaledPixelBudget - 1000 * 1000);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ScaledCopyCache, DropsTheCopiesOfATextureThatChanged) {
    auto texture = Gradient();
    ASSERT_NE(cache_->Scaled(*texture, KeyOf(*texture, 40, 24)), nullptr);
    ASSERT_NE(cache_->Scaled(*texture, KeyOf(*texture, 10, 6)), nullptr);
    EXPECT_EQ(cache_->scaledPixels(), 40 * 24 + 10 * 6);
    texture->SetPixel32(0, 0, Color32(1, 2, 3, 255));
    texture->Apply();
    // Only the 40 x 24 copy is asked for again, yet the 10 x 6 one goes as well, because both were
    // made from the old pixels: 1020 falls to 960.
    ASSERT_NE(cache_->Scaled(*texture, KeyOf(*texture, 40, 24)), nullptr);
    EXPECT_EQ(cache_->scaledPixels(), 40 * 24);
}

} // namespace
