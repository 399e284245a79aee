/*
 * Checks that the software renderer's frame cache, which redraws only the changed parts of a
 * frame, does not alter the picture. Scene issues draws that depend on a step number, and
 * DrawFrame wraps them in BeginFrame and EndFrame. One test compares a caching renderer with one
 * that draws each frame whole; the others change something that the list of draws alone does not
 * show, such as texture pixels, clear colour or frame size. Pixels and frame statistics are read
 * after EndFrame.
 */
#include "FontFixture.h"
#include "engine/render/Font.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::ImageDraw;
using engine::Quad;
using engine::Rect;
using engine::SoftwareRenderer;
using engine::Texture;
using engine::Vector2;

// A whole frame is 96 * 64 = 6144 pixels, the count that pixelsRedrawn is held against.
constexpr int kWidth = 96;
constexpr int kHeight = 64;

// A 24 x 16 picture of soft stripes with partly transparent pixels, so that scaling and blending show.
std::unique_ptr<Texture> Stripes() {
    auto texture = std::make_unique<Texture>(24, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            // The factors keep each channel within a byte: red reaches 230, green falls to 75 and
            // blue is 0, 100 or 200. Every fourth column has alpha 120.
            texture->SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(255 - y * 12),
                                              static_cast<std::uint8_t>((x + y) % 3 * 100),
                                              static_cast<std::uint8_t>(x % 4 == 0 ? 120 : 255)));
        }
    }
    texture->Apply();
    return texture;
}

// Goes round the box so that neighbours in the list share an edge; another order could cross the
// quad or turn the picture.
Quad CornersOf(const Rect& r) {
    return {Vector2(r.xMin(), r.yMax()), Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
            Vector2(r.xMax(), r.yMax())};
}

// One frame's scene: what moves from frame to frame is given by the step number.
struct Scene {
    // Both pointers are borrowed: the test keeps the texture and font alive while it draws. A null
    // font leaves out the text.
    Texture* texture = nullptr;
    engine::Font* font = nullptr;

    // Keeps no state between calls, so the same step gives the same draws on any renderer. The
    // comparison of two renderers and the still frames rely on this.
    void Draw(engine::Renderer& renderer, int step) const {
        ImageDraw image;
        image.texture = texture;
        // Still, scaled up.
        renderer.DrawImage(image, CornersOf(Rect(2, 2, 40, 30)));
        // Moves right by half a pixel a step, scaled down and mirrored.
        ImageDraw mirrored = image;
        mirrored.flipX = true;
        renderer.DrawImage(mirrored, CornersOf(Rect(30.0f + 0.5f * static_cast<float>(step), 20, 18, 12)));
        // Turned a little more each step, over the others.
        renderer.DrawImage(image, Rect(50, 10, 24, 16), 10.0f * static_cast<float>(step), Vector2(62, 18));
        // Fades.
        ImageDraw faded = image;
        // Alpha goes 1.0, 0.8, 0.6, 0.4, 0.2 and back to 1.0 at step 5.
        faded.color = Color(1.0f, 1.0f, 1.0f, 1.0f - 0.2f * static_cast<float>(step % 5));
        renderer.DrawImage(faded, CornersOf(Rect(60, 36, 30, 24)));
        // A solid quad under a clip that grows.
        renderer.PushClip(Rect(0, 30, 20.0f + 4.0f * static_cast<float>(step), 30));
        // Has no texture, so the quad is filled with the plain colour.
        ImageDraw solid;
        solid.color = Color(0.2f, 0.4f, 0.9f, 0.7f);
        renderer.DrawImage(solid, CornersOf(Rect(4, 34, 50, 24)));
        renderer.PopClip();
        renderer.FillRect(Rect(70, 2, 20, 6), Color(1.0f, 0.8f, 0.0f, 0.5f));
        // A text that changes every other step.
        if (font != nullptr) {
            engine::TextDraw text;
            text.text = step % 2 == 0 ? "Ab" : "Cd";
            text.font = font;
            text.size = 12;
            text.color = Color::white();
            text.rect = Rect(4, 44, 40, 16);
            renderer.DrawText(text);
        }
        // Shown only on some steps: the frame must lose it again.
        if (step % 3 == 1) {
            renderer.FillRect(Rect(40, 40, 12, 12), Color(0.0f, 1.0f, 0.0f, 1.0f));
        }
    }
};

void DrawFrame(SoftwareRenderer& renderer, const Scene& scene, int step) {
    renderer.BeginFrame(kWidth, kHeight, Color(0.1f, 0.1f, 0.1f, 1.0f));
    scene.Draw(renderer, step);
    renderer.EndFrame();
}

class FrameCache : public render_test::FontTest {};

TEST_F(FrameCache, RedrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingEveryFrameWhole) {
    const auto texture = Stripes();
    const Scene scene{texture.get(), latin_.get()};
    SoftwareRenderer cached(kWidth, kHeight);
    SoftwareRenderer whole(kWidth, kHeight);
    // The cache is on by default, and only the other renderer turns it off.
    ASSERT_TRUE(cached.frameCache());
    whole.SetFrameCache(false);
    for (int step = 0; step < 12; ++step) {
        // A still frame between the changing ones.
        const int shown = step % 4 == 3 ? step - 1 : step;
        DrawFrame(cached, scene, shown);
        DrawFrame(whole, scene, shown);
        EXPECT_EQ(cached.ReadPixels(0, 0, kWidth, kHeight), whole.ReadPixels(0, 0, kWidth, kHeight)) << "step " << step;
        EXPECT_EQ(whole.lastFrameStats().pixelsRedrawn, kWidth * kHeight);
        // The first frame has no earlier one to build on, so it is not held to the limit.
        if (step > 0) {
            EXPECT_LT(cached.lastFrameStats().pixelsRedrawn, kWidth * kHeight) << "step " << step;
        }
        if (step % 4 == 3) {
            EXPECT_EQ(cached.lastFrameStats().pixelsRedrawn, 0) << "a still frame redraws nothing";
        }
    }
}

TEST_F(FrameCache, ATextureAppliedAnewIsDrawnAnew) {
    auto texture = Stripes();
    const Scene scene{texture.get(), nullptr};
    SoftwareRenderer renderer(kWidth, kHeight);
    DrawFrame(renderer, scene, 0);
    for (int y = 0; y < texture->height(); ++y) {
        // Every pixel turns opaque green while the scene and step stay the same, so only the
        // texture's new version can tell the cache to redraw.
        for (int x = 0; x < texture->width(); ++x) {
            texture->SetPixel32(x, y, Color32(0, 255, 0, 255));
        }
    }
    texture->Apply();
    DrawFrame(renderer, scene, 0);
    // This point lies in the still picture, x 2 to 42 and y 2 to 32, and no other draw covers it
    // at step 0.
    EXPECT_TRUE(render_test::Near(render_test::PixelAt(renderer, 20, 16), Color32(0, 255, 0, 255)));
}

TEST_F(FrameCache, AnotherSizeOrClearColourDrawsTheWholeFrame) {
    const auto texture = Stripes();
    const Scene scene{texture.get(), nullptr};
    SoftwareRenderer renderer(kWidth, kHeight);
    DrawFrame(renderer, scene, 0);
    // The same draws as before on another clear colour: comparing draws alone would find nothing
    // to redraw.
    renderer.BeginFrame(kWidth, kHeight, Color::white());
    scene.Draw(renderer, 0);
    renderer.EndFrame();
    EXPECT_EQ(renderer.lastFrameStats().pixelsRedrawn, kWidth * kHeight);
    // The draws end at x = 90 and y = 60, so this corner shows the clear colour itself.
    EXPECT_TRUE(render_test::Near(render_test::PixelAt(renderer, 94, 62), Color32(255, 255, 255, 255)));
    // The colour stays white, so the width alone forces the full 97 * 64 = 6208 pixels.
    renderer.BeginFrame(kWidth + 1, kHeight, Color::white());
    scene.Draw(renderer, 0);
    renderer.EndFrame();
    EXPECT_EQ(renderer.lastFrameStats().pixelsRedrawn, (kWidth + 1) * kHeight);
}

} // namespace
