/*
 * Draws a patterned texture into a frame and turns the frame into a PNG in two ways: directly with
 * ScreenCapture, and by reading it into an RGB24 texture that is then encoded. The two files must
 * match byte for byte, and decoding the result must give back the pattern, so neither the drawing
 * nor the encoding may alter a pixel.
 */
#include "engine/render/ScreenCapture.h"
#include "RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color32;
using engine::Rect;
using engine::Texture;
using engine::TextureFormat;

// A frame of pixels that all differ, taller than one band of rows and not a whole number of bands.
TEST(ScreenCapture, WritesTheFramesPixelsAsTheSameRgbFileAsAPictureReadFromTheFrame) {
    constexpr int kWidth = 150;
    constexpr int kHeight = 131;
    Texture pattern(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Red and green alone make each pixel unique, since x and y fit in a byte. Blue wraps:
            // at (149, 130) the sum 1433 is stored as 153. Alpha stays 255 because an RGB file
            // cannot carry it.
            pattern.SetPixel32(x, y, Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                             static_cast<std::uint8_t>(x * 7 + y * 3), 255));
        }
    }
    pattern.Apply();
    engine::SoftwareRenderer renderer;
    renderer.BeginFrame(kWidth, kHeight, engine::Color::black());
    engine::ImageDraw image;
    image.texture = &pattern;
    // Drawn at its own size, one texel per pixel; any scaling would break the exact comparison at
    // the end.
    renderer.DrawImage(image, Rect(0, 0, kWidth, kHeight), 0.0f, engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
    renderer.EndFrame();

    const auto png = engine::ScreenCapture::EncodeToPNG(renderer);
    ASSERT_FALSE(png.empty());
    Texture read(kWidth, kHeight, TextureFormat::RGB24);
    read.ReadPixels(renderer, Rect(0, 0, kWidth, kHeight), 0, 0);
    read.Apply();
    // Equal bytes ask for more than equal pixels: both ways must also filter and compress the rows
    // alike.
    EXPECT_EQ(png, read.EncodeToPNG());

    Texture decoded(0, 0);
    ASSERT_TRUE(decoded.LoadImage(png));
    ASSERT_EQ(decoded.width(), kWidth);
    ASSERT_EQ(decoded.height(), kHeight);
    EXPECT_EQ(decoded.pixels(), pattern.pixels());
}

} // namespace
