#include "RenderTestSupport.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::Color32;
using engine::Texture;
using engine::TextureFormat;
using render_test::DataFile;
using render_test::ReadBytes;

// IHDR's bit depth and colour type: bytes 24 and 25 of a PNG file.
int ColourType(const std::vector<std::uint8_t>& png) {
    return png.size() > 25 ? png[25] : -1;
}
int BitDepth(const std::vector<std::uint8_t>& png) {
    return png.size() > 24 ? png[24] : -1;
}

struct RoundTripCase {
    const char* name;
    TextureFormat format;
    int colourType;
};

class PngRoundTrip : public render_test::TempFolderTest,
                     public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PngRoundTrip, EncodeThenDecodeGivesThePixelsBack) {
    const auto& row = GetParam();
    Texture source(5, 3, row.format);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            source.SetPixel32(x, y,
                              Color32(static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100),
                                      static_cast<std::uint8_t>(255 - x * 7 - y),
                                      static_cast<std::uint8_t>(40 + x * 40 + y)));
        }
    }
    const auto png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(BitDepth(png), 8);
    EXPECT_EQ(ColourType(png), row.colourType);

    // Whatever size the receiving texture had, it takes the image's.
    Texture decoded(1, 1, row.format);
    ASSERT_TRUE(decoded.LoadImage(png));
    ASSERT_EQ(decoded.width(), 5);
    ASSERT_EQ(decoded.height(), 3);
    EXPECT_EQ(decoded.format(), TextureFormat::ARGB32);
    EXPECT_EQ(decoded.pixels(), source.pixels());
    EXPECT_EQ(Errors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, PngRoundTrip,
                         ::testing::Values(RoundTripCase{"Rgb24", TextureFormat::RGB24, 2},
                                           RoundTripCase{"Rgba32", TextureFormat::RGBA32, 6},
                                           RoundTripCase{"Argb32", TextureFormat::ARGB32, 6}),
                         render_test::CaseName());

struct ReferenceCase {
    const char* name;
    const char* file;
    int width;
    int height;
    // Three probes per image: x, y and the expected pixel.
    struct Probe {
        int x;
        int y;
        Color32 pixel;
    } probes[3];
};

class PngReference : public render_test::TempFolderTest,
                     public ::testing::WithParamInterface<ReferenceCase> {};

// The reference images were written once by a short Python script with zlib at its default level:
// PNG signature, IHDR, IDAT holding zlib.compress() of the filter-0 rows, IEND (plus PLTE and tRNS for
// the palette image). gradient_rgb.png is 32 x 32 RGB with pixel (x, y) = (8x, 8y, 4(x + y)); its
// first deflate block uses dynamic Huffman codes (BTYPE 2). palette.png is 4 x 4 with entries red,
// green, blue and a fully transparent white, pixel (x, y) using entry (x + y) mod 4. grey.png is
// 4 x 3 8-bit grey with level 60x + y. `file` reports each as PNG image data.
TEST_P(PngReference, DecodesTheCommittedImage) {
    const auto& row = GetParam();
    Texture texture(2, 2);
    ASSERT_TRUE(texture.LoadImage(ReadBytes(DataFile(row.file))));
    ASSERT_EQ(texture.width(), row.width);
    ASSERT_EQ(texture.height(), row.height);
    for (const auto& probe : row.probes) {
        EXPECT_EQ(texture.GetPixel32(probe.x, probe.y), probe.pixel) << "at " << probe.x << ", " << probe.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Images, PngReference,
    ::testing::Values(
        ReferenceCase{"DynamicHuffmanRgb",
                      "gradient_rgb.png",
                      32,
                      32,
                      {{0, 0, {0, 0, 0, 255}}, {31, 0, {248, 0, 124, 255}}, {5, 17, {40, 136, 88, 255}}}},
        ReferenceCase{"PaletteWithTransparency",
                      "palette.png",
                      4,
                      4,
                      {{0, 0, {255, 0, 0, 255}}, {1, 1, {0, 0, 255, 255}}, {3, 0, {255, 255, 255, 0}}}},
        ReferenceCase{"Grey",
                      "grey.png",
                      4,
                      3,
                      {{0, 0, {0, 0, 0, 255}}, {3, 0, {180, 180, 180, 255}}, {2, 2, {122, 122, 122, 255}}}}),
    render_test::CaseName());

class PngErrors : public render_test::TempFolderTest {};

TEST_F(PngErrors, BytesThatAreNotPngLeaveTheTextureAndLogOneLine) {
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        // A valid signature and a truncated header.
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'},
    };
    for (const auto& bytes : bad) {
        engine::Debug::ClearJournal();
        Texture texture(3, 2, TextureFormat::RGB24);
        EXPECT_FALSE(texture.LoadImage(bytes));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.format(), TextureFormat::RGB24);
        EXPECT_EQ(Errors(), 1u);
    }
    // A photo file of the game that holds PNG data decodes by its content, whatever its name.
    const auto photo = root_ / "shot.jpg";
    render_test::WriteBytes(photo, ReadBytes(DataFile("grey.png")));
    Texture texture(1, 1);
    EXPECT_TRUE(texture.LoadImage(ReadBytes(photo)));
    EXPECT_EQ(texture.width(), 4);
}

class TexturePixels : public render_test::TempFolderTest {};

TEST_F(TexturePixels, ClampOnReadIgnoreWritesOutsideAndRgbKeepsAlphaOpaque) {
    Texture texture(2, 2, TextureFormat::RGB24);
    texture.SetPixel(1, 0, engine::Color(1.0f, 0.0f, 0.0f, 0.0f));
    texture.SetPixel(5, 5, engine::Color::white());
    EXPECT_EQ(texture.GetPixel32(1, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel32(9, -3), Color32(255, 0, 0, 255));
    EXPECT_EQ(texture.GetPixel(0, 1), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(texture.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(texture.GetPixel32(0, 0), Color32(1, 2, 3, 255));

    const auto before = texture.version();
    texture.Apply();
    EXPECT_GT(texture.version(), before);
    EXPECT_NE(Texture(1, 1).id(), texture.id());
    EXPECT_TRUE(Texture(0, 0).EncodeToPNG().empty());
    EXPECT_EQ(Errors(), 2u);
}

} // namespace
