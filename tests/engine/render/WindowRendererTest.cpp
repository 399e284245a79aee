/*
 * Draws frames into a hidden SDL window and checks both the pixels read back and the rectangle in
 * which the frame is shown. Drawing and reading use the frame's own pixel size, while the window's
 * size matters only for the presented rectangle.
 */
#include "engine/render/WindowRenderer.h"
#include "RenderTestSupport.h"
#include "engine/render/SdlRuntime.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using render_test::Near;
using render_test::PixelAt;

// SDL's dummy video driver gives windows a memory framebuffer, so the window path runs headless.
class WindowRendering : public render_test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_TRUE(engine::SdlRuntime::EnsureVideo(true));
        // The letterbox numbers in the frame test rest on this 90 x 80 size.
        window_ = SDL_CreateWindow("render test", 0, 0, 90, 80, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // The renderer is a local of the test body, so it is gone before its window is destroyed.
        SDL_DestroyWindow(window_);
        TempFolderTest::TearDown();
    }

    SDL_Window* window_ = nullptr;
};

TEST_F(WindowRendering, FramesDrawAndReadInFramePixelsAndShowLetterboxed) {
    engine::WindowRenderer renderer(window_);
    for (const auto& [width, height] : {std::pair{30, 40}, std::pair{45, 20}}) {
        renderer.BeginFrame(width, height, Color::white());
        renderer.FillRect(Rect(0, 0, 10, 10), Color::red());
        // The clip cuts the 40 x 40 blue fill down to x 10 to 15 and y 0 to 5, so (5, 5) stays red
        // and (12, 8) stays white.
        renderer.PushClip(Rect(10, 0, 5, 5));
        renderer.FillRect(Rect(0, 0, 40, 40), Color::blue());
        renderer.PopClip();
        renderer.EndFrame();
        EXPECT_EQ(renderer.width(), width);
        EXPECT_EQ(renderer.ReadPixels(0, 0, width, height).size(), static_cast<std::size_t>(width * height));
        EXPECT_TRUE(Near(PixelAt(renderer, 5, 5), Color32(255, 0, 0, 255)));
        EXPECT_TRUE(Near(PixelAt(renderer, 12, 2), Color32(0, 0, 255, 255)));
        EXPECT_TRUE(Near(PixelAt(renderer, 12, 8), Color32(255, 255, 255, 255)));
    }
    // 45 x 20 scaled by 2 fills the 90 pixels across and leaves bands of 20 above and below.
    EXPECT_EQ(renderer.presentedRect(), Rect(0, 20, 90, 40));

    // 30 x 40 scaled by 2 is 60 x 80, which leaves 15 pixels free on either side.
    renderer.BeginFrame(30, 40, Color::black());
    renderer.EndFrame();
    EXPECT_EQ(renderer.presentedRect(), Rect(15, 0, 60, 80));
}

TEST_F(WindowRendering, AskingForADisplayAfterHeadlessWarnsOnce) {
    // SetUp already asked for headless video; this second, different request still succeeds but
    // logs a warning.
    EXPECT_TRUE(engine::SdlRuntime::EnsureVideo(false));
    EXPECT_EQ(engine::Debug::Count(engine::LogLevel::Warning), 1u);
}

} // namespace
