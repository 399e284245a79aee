/*
 * Checks when a texture loaded from a file holds its decoded pixels in memory. Loading takes only
 * the size, reading or drawing brings the pixels in, and drawing lets them go again unless the
 * texture is readable or was changed in code. The tests follow this through holdsPixels, compare
 * pixels with a reference decoded directly, and count logged errors for files that are gone or cut
 * short.
 */
#include "RenderTestSupport.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::ImageDraw;
using engine::Rect;
using engine::SoftwareRenderer;
using engine::Texture;
using engine::Vector2;
using render_test::DataFile;
using render_test::ReadBytes;
using render_test::WriteBytes;

class PictureMemory : public render_test::TempFolderTest {
protected:
    void SetUp() override {
        // Must run first, as root_ is used right after it.
        TempFolderTest::SetUp();
        WriteBytes(root_ / "Icon.png", ReadBytes(DataFile("gradient_rgb.png")));
        ASSERT_TRUE(reference_.LoadImage(ReadBytes(DataFile("gradient_rgb.png"))));
    }

    std::shared_ptr<Texture> Load() { return Texture::LoadFromFile(root_ / "Icon.png", "Icon"); }

    // Draws the texture whole at the frame's origin, at its own size.
    static void Draw(SoftwareRenderer& renderer, const Texture& texture) {
        ImageDraw image;
        image.texture = &texture;
        renderer.BeginFrame(32, 32, Color::black());
        // At its own size and with no turn, each texel lands on one pixel, so the tests can
        // compare colours exactly.
        renderer.DrawImage(image, Rect(0, 0, 32, 32), 0.0f, Vector2(16, 16));
        renderer.EndFrame();
    }

    Texture reference_{1, 1};
};

TEST_F(PictureMemory, APictureKnowsItsSizeAtLoadAndDecodesWhenItsPixelsAreRead) {
    const auto texture = Load();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(texture->height(), 32);
    // Asking for the size has not decoded anything; the pixel read below does.
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->GetPixel32(31, 0), Color32(248, 0, 124, 255));
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(texture->pixels(), reference_.pixels());
}

TEST_F(PictureMemory, AnUploadedPictureLetsItsPixelsGoUnlessReadableAndDecodesThemAgainWhenRead) {
    SoftwareRenderer renderer(32, 32);
    const auto released = Load();
    const auto readable = Load();
    readable->SetReadable(true);
    Draw(renderer, *released);
    EXPECT_FALSE(released->holdsPixels());
    EXPECT_EQ(render_test::PixelAt(renderer, 31, 0), Color32(248, 0, 124, 255));
    Draw(renderer, *readable);
    EXPECT_TRUE(readable->holdsPixels());
    // This read decodes the file once more, as the draw above released the pixels.
    EXPECT_EQ(released->pixels(), reference_.pixels());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(PictureMemory, APictureChangedInCodeKeepsItsPixels) {
    SoftwareRenderer renderer(32, 32);
    const auto texture = Load();
    texture->SetPixel32(31, 0, Color32(0, 0, 255, 255));
    texture->Apply();
    Draw(renderer, *texture);
    // The change exists in memory alone. Were the pixels released, a later decode would bring back
    // the file's colour.
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(texture->GetPixel32(31, 0), Color32(0, 0, 255, 255));
    EXPECT_EQ(render_test::PixelAt(renderer, 31, 0), Color32(0, 0, 255, 255));
}

// Loading reads only the file's header: the file is read when the pixels are first needed, and again
// when they are needed after their release.
TEST_F(PictureMemory, APictureReadsItsFileWhenItsPixelsAreNeeded) {
    const auto texture = Load();
    ASSERT_NE(texture, nullptr);
    std::filesystem::remove(root_ / "Icon.png");
    EXPECT_EQ(texture->width(), 32);
    EXPECT_EQ(Errors(), 0u);
    // The file is needed only now; the read gives a clear colour and logs the one error.
    EXPECT_EQ(texture->GetPixel32(31, 0), Color32());
    EXPECT_EQ(Errors(), 1u);

    WriteBytes(root_ / "Icon.png", ReadBytes(DataFile("gradient_rgb.png")));
    const auto again = Load();
    SoftwareRenderer renderer(32, 32);
    Draw(renderer, *again);
    EXPECT_FALSE(again->holdsPixels());
    EXPECT_EQ(again->pixels(), reference_.pixels());
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(PictureMemory, APictureWhoseDataDoesNotDecodeReportsOnceAndReadsClear) {
    auto bytes = ReadBytes(DataFile("gradient_rgb.png"));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the size can still be read but
    // the image data is gone.
    bytes.resize(40);
    WriteBytes(root_ / "Icon.png", bytes);
    const auto texture = Load();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 32);
    SoftwareRenderer renderer(32, 32);
    Draw(renderer, *texture);
    // The second draw and the read below must not try and report again.
    Draw(renderer, *texture);
    EXPECT_EQ(texture->GetPixel32(3, 3), Color32());
    EXPECT_EQ(Errors(), 1u);
    // A clear picture over the black background leaves it opaque black.
    EXPECT_EQ(render_test::PixelAt(renderer, 3, 3), Color32(0, 0, 0, 255));
}

} // namespace
