/*
 * Checks that a picture with wide transparent margins can be uploaded as just its visible part
 * without changing a pixel on screen. One test asks SdlTextureCache directly and follows the
 * texture size and bounds as the picture changes, is requested whole, or is fully clear. The other
 * draws a backdrop and then a layer through SoftwareRenderer and compares the frame with a
 * reference made by blitting the whole picture with SDL. Both use the same generated layer, whose
 * visible rectangle is known in advance, and pixel changes are followed by Apply before the
 * texture is used.
 */
#include "engine/render/SdlTextureCache.h"
#include "RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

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

// The hub's frame and its doll layers' pictures.
constexpr int kFrameWidth = 1080;
constexpr int kFrameHeight = 1920;
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 1200;
// Where the layer shows; every pixel outside is fully transparent (with colour in it, which must not show).
const SDL_Rect kVisible{130, 170, 340, 810};

// Right and bottom edges are exclusive: kVisible covers x 130 to 469 and y 170 to 979.
bool Inside(const SDL_Rect& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

// Colour everywhere; alpha from clear to opaque inside kVisible, with a fully transparent hole in it, and 0
// outside.
std::unique_ptr<Texture> Layer() {
    auto texture = std::make_unique<Texture>(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            // The hole lies well inside kVisible, so the expected bounds stay the outer rectangle
            // and the clear pixels within it still have to be copied correctly.
            const bool shown = Inside(kVisible, x, y) && !Inside(SDL_Rect{200, 400, 40, 40}, x, y);
            // Runs from 1 to 255 and never reaches 0, so the edge pixels of kVisible are sure to
            // count as visible. At its corner (130, 170): 560 % 255 = 50, so alpha 51.
            const auto alpha = shown ? static_cast<std::uint8_t>(1 + (x * 3 + y) % 255) : std::uint8_t{0};
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                              static_cast<std::uint8_t>(x ^ y), alpha));
        }
    }
    texture->Apply();
    return texture;
}

// The hub's backdrop: a small picture stretched over the frame.
std::unique_ptr<Texture> Backdrop() {
    // 270 by 480, so the stretch to the frame is exactly 4 times. It is opaque and patterned,
    // which makes the blend below the layer differ from place to place.
    auto texture = std::make_unique<Texture>(kFrameWidth / 4, kFrameHeight / 4);
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 3),
                                              static_cast<std::uint8_t>(x + y), 255));
        }
    }
    texture->Apply();
    return texture;
}

TEST(TrimmedUpload, APictureCopiedPlainIsUploadedTrimmedAndWholeOnceDrawnOtherwise) {
    // A small target is enough, as this test inspects textures and draws nothing.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope ends the cache before SDL_DestroyRenderer, which frees the renderer's
        // remaining textures itself; a cache outliving it would be left with dangling ones.
        SdlTextureCache cache(renderer);
        const auto layer = Layer();
        // Asks SDL for the real size of the upload, independent of the bounds the cache reports.
        const auto size = [](SDL_Texture* texture) {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            return std::pair(w, h);
        };
        auto plain = cache.GetForPlainCopy(*layer, false);
        ASSERT_NE(plain.texture, nullptr);
        EXPECT_TRUE(SDL_RectEquals(&plain.bounds, &kVisible));
        EXPECT_EQ(size(plain.texture), std::pair(kVisible.w, kVisible.h));

        // Grown pixels are uploaded with their new bounds.
        layer->SetPixel32(5, 7, Color32(1, 2, 3, 4));
        layer->Apply();
        plain = cache.GetForPlainCopy(*layer, false);
        // The smallest rectangle around the new pixel and the old area: it starts at (5, 7) and
        // keeps the right edge 470 and bottom edge 980, so it measures 465 by 973.
        const SDL_Rect grown{5, 7, kVisible.x + kVisible.w - 5, kVisible.y + kVisible.h - 7};
        EXPECT_TRUE(SDL_RectEquals(&plain.bounds, &grown));

        // Get needs the full picture, margins included, and from then on the plain request returns
        // this same texture, with bounds that span all of it.
        SDL_Texture* whole = cache.Get(*layer, false);
        EXPECT_EQ(size(whole), std::pair(kPictureWidth, kPictureHeight));
        plain = cache.GetForPlainCopy(*layer, false);
        EXPECT_EQ(plain.texture, whole);
        EXPECT_EQ(plain.bounds.w, kPictureWidth);
        EXPECT_EQ(plain.bounds.h, kPictureHeight);

        const Texture clear(20, 10);
        plain = cache.GetForPlainCopy(clear, true);
        ASSERT_NE(plain.texture, nullptr);
        // Nothing is visible here, but SDL cannot create a texture of size zero, so a single pixel
        // stands in and the caller still gets a valid texture.
        EXPECT_EQ(size(plain.texture), std::pair(1, 1));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// One placement of the layer. The picture is never scaled, so a position and an optional source
// region describe the whole copy.
struct PlainCase {
    const char* name;
    Vector2 at;        // the picture's top-left in the frame
    Rect source;       // empty: the whole picture
    Color tint;
    bool grey;
};

class TrimmedDraw : public ::testing::TestWithParam<PlainCase> {};

// Centred is (1080 - 600) / 2 = 240 and (1920 - 1200) / 2 = 360. The edge rows push the visible
// part itself past the frame: at x = -250 it starts at 130 - 250 = -120. The last row's region
// spans x 50 to 350 and y 600 to 1100, so it takes in clear margin on the left and at the bottom.
const PlainCase kPlainCases[] = {
    {"Centred", {240, 360}, {}, Color::white(), false},
    {"TintedAndFaded", {240, 360}, {}, Color(1.0f, 0.6f, 0.3f, 0.7f), false},
    {"Grey", {240, 360}, {}, Color(0.9f, 0.8f, 1.0f, 0.9f), true},
    {"PastTheTopLeftEdge", {-250, -300}, {}, Color::white(), false},
    {"PastTheBottomRightEdge", {700, 1500}, {}, Color(1.0f, 1.0f, 1.0f, 0.5f), false},
    {"ARegionAcrossTheMargin", {100, 200}, {50, 600, 300, 500}, Color::white(), false},
};

// A width of 0 stands for the whole picture, as in CopiedWhole; the two must agree or the frames
// differ in size of the copy.
float WidthOf(const PlainCase& row) {
    return row.source.width > 0 ? row.source.width : static_cast<float>(kPictureWidth);
}
float HeightOf(const PlainCase& row) {
    return row.source.height > 0 ? row.source.height : static_cast<float>(kPictureHeight);
}

// Draws the backdrop and, unless layer is nullptr, the layer copied plain; every frame whole.
std::vector<Color32> Draw(SoftwareRenderer& renderer, const Texture& backdrop, const Texture* layer,
                          const PlainCase& row) {
    renderer.BeginFrame(kFrameWidth, kFrameHeight, Color::black());
    ImageDraw back;
    back.texture = &backdrop;
    renderer.DrawImage(back, Rect(0, 0, kFrameWidth, kFrameHeight), 0.0f, Vector2(kFrameWidth / 2.0f, 0.0f));
    if (layer != nullptr) {
        ImageDraw image;
        image.texture = layer;
        image.source = row.source;
        image.color = row.tint;
        image.grey = row.grey;
        // The destination is as large as the source region, so pixels map one to one and no
        // filtering enters the comparison.
        renderer.DrawImage(image, Rect(row.at.x, row.at.y, WidthOf(row), HeightOf(row)), 0.0f, row.at);
    }
    renderer.EndFrame();
    return renderer.ReadPixels(0, 0, kFrameWidth, kFrameHeight);
}

// What a copy of the whole picture gives: SDL's blit of all its pixels, tinted as the renderer tints, onto
// the frame as it was before.
std::vector<Color32> CopiedWhole(std::vector<Color32> frame, const Texture& layer, const PlainCase& row) {
    // A copy, so that greying it leaves the texture's own pixels alone.
    std::vector<Color32> picture(layer.pixels());
    Color32 tint(row.tint);
    if (row.grey) {
        // Picture and tint are turned grey separately and multiplied later by the blit; both keep
        // their alpha.
        for (auto& pixel : picture) {
            const auto level = SdlTextureCache::GreyLevel(pixel);
            pixel = Color32(level, level, level, pixel.a);
        }
        const auto level = SdlTextureCache::GreyLevel(tint);
        tint = Color32(level, level, level, tint.a);
    }
    // The first surface merely borrows the vector's memory, while the conversion allocates its
    // own. The borrowed one can therefore be freed at once, and the caller has to free the result.
    const auto surface = [](std::vector<Color32>& pixels, int width, int height) {
        SDL_Surface* rgba =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rgba);
        return argb;
    };
    SDL_Surface* target = surface(frame, kFrameWidth, kFrameHeight);
    SDL_Surface* source = surface(picture, kPictureWidth, kPictureHeight);
    // Blending and both modulations are state of the source surface and must be set before the
    // blit, or the picture would be copied without the tint and fade.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(source, tint.a);
    SDL_Rect from{0, 0, kPictureWidth, kPictureHeight};
    if (row.source.width > 0) {
        from = {static_cast<int>(row.source.x), static_cast<int>(row.source.y), static_cast<int>(row.source.width),
                static_cast<int>(row.source.height)};
    }
    SDL_Rect to{static_cast<int>(row.at.x), static_cast<int>(row.at.y), from.w, from.h};
    // SDL clips to the target, so negative positions work: at x = -250 the copy starts with
    // picture column 250.
    SDL_BlitSurface(source, &from, target, &to);
    // Writes the result back over the frame passed in by value, in the RGBA byte order that
    // Color32 comparisons need.
    SDL_ConvertPixels(kFrameWidth, kFrameHeight, SDL_PIXELFORMAT_ARGB8888, target->pixels, target->pitch,
                      SDL_PIXELFORMAT_RGBA32, frame.data(), kFrameWidth * 4);
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
    return frame;
}

TEST_P(TrimmedDraw, GivesTheSamePixelsAsACopyOfTheWholePicture) {
    const auto& row = GetParam();
    const auto backdrop = Backdrop();
    const auto layer = Layer();
    SoftwareRenderer renderer;
    // Set before the first frame, as both frames come from this one renderer and are compared
    // pixel by pixel.
    renderer.SetFrameCache(false);
    // Serves twice: as the background for the reference blit and, at the end, as proof that
    // drawing the layer changed something.
    const auto before = Draw(renderer, *backdrop, nullptr, row);
    const auto drawn = Draw(renderer, *backdrop, layer.get(), row);
    const auto expected = CopiedWhole(before, *layer, row);

    // Has to stop the test on a mismatch, since the loop indexes both vectors by the size of one.
    ASSERT_EQ(drawn.size(), expected.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        differing += drawn[i] == expected[i] ? 0 : 1;
    }
    EXPECT_EQ(differing, 0u);
    // Equality with the reference alone would also hold if neither way of drawing had left a
    // trace.
    EXPECT_NE(drawn, before) << "the layer shows";
}

// GoogleTest requires these names to be unique and made of letters, digits or underscores, so a
// new row's name must follow that.
INSTANTIATE_TEST_SUITE_P(HubSizes, TrimmedDraw, ::testing::ValuesIn(kPlainCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
