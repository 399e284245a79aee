/*
 * Turns a glyph given as UTF-8 text into a texture that fits a wanted size, or into nullptr when
 * the font cannot draw it as one picture. Open checks the font file once; Render then looks in its
 * cache, tests that the font has the text's code points, lets SDL2_ttf draw them at the one bitmap
 * size and passes the pixels to Shrink or Enlarge. Both of these read 32-bit pixels with alpha in
 * the top byte, so Render converts the surface first.
 */
#include "tools/placeholder_art/EmojiFont.h"

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/SdlHandles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace zereziv::tools {
namespace {

// The code points of UTF-8 text; a malformed byte ends it.
std::vector<char32_t> CodePoints(const std::string& text) {
    // The lead byte gives the length, and 0 marks a stray continuation byte. For F0 9F 90 B1, F0
    // means four bytes and itself leaves 0; the others add six bits each, 1F, 10 and 31, which
    // makes U+1F431. Points read before a bad byte are kept.
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            break;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool IsJoiner(char32_t point) {
    // Zero-width joiner and the variation selectors: never drawn alone.
    return point == 0x200D || (point >= 0xFE00 && point <= 0xFE0F);
}

bool IsRegionalIndicator(char32_t point) {
    return point >= 0x1F1E6 && point <= 0x1F1FF;
}

// Every channel averaged over the source pixels that cover each target pixel, weighted by alpha so
// that the clear border does not darken the edge.
std::shared_ptr<engine::Texture> Shrink(SDL_Surface& source, int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    const auto* bytes = static_cast<const std::uint8_t*>(source.pixels);
    const double stepX = static_cast<double>(source.w) / width;
    const double stepY = static_cast<double>(source.h) / height;
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y * stepY);
        // Each target pixel takes at least one source row and column, so no block is empty. From
        // 136 to 64 pixels the step is 2.125: pixel 0 covers columns 0 and 1, pixel 7 covers 14 to
        // 16.
        const int y1 = std::max(y0 + 1, std::min(source.h, static_cast<int>((y + 1) * stepY)));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x * stepX);
            const int x1 = std::max(x0 + 1, std::min(source.w, static_cast<int>((x + 1) * stepX)));
            std::uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
            for (int sy = y0; sy < y1; ++sy) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(sy) * source.pitch);
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t pixel = row[sx];
                    const std::uint32_t alpha = pixel >> 24;
                    r += ((pixel >> 16) & 0xFF) * alpha;
                    g += ((pixel >> 8) & 0xFF) * alpha;
                    b += (pixel & 0xFF) * alpha;
                    a += alpha;
                    ++count;
                }
            }
            const auto channel = [&](std::uint64_t sum) {
                // Rounds to the nearest value, and avoids a division by 0 in a fully clear block.
                // One opaque red pixel beside a clear one stays full red, with alpha (255 + 1) / 2
                // = 128.
                return static_cast<std::uint8_t>(a == 0 ? 0 : (sum + a / 2) / a);
            };
            texture->SetPixel32(x, y, engine::Color32(channel(r), channel(g), channel(b),
                                                      static_cast<std::uint8_t>((a + count / 2) / count)));
        }
    }
    texture->Apply();
    return texture;
}

// Bilinear, on alpha-weighted channels, for glyphs drawn larger than the font's bitmap.
std::shared_ptr<engine::Texture> Enlarge(SDL_Surface& source, int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    const auto* bytes = static_cast<const std::uint8_t*>(source.pixels);
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, source.w - 1);
        y = std::clamp(y, 0, source.h - 1);
        return reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * source.pitch)[x];
    };
    for (int y = 0; y < height; ++y) {
        // Maps pixel centres onto pixel centres. When doubling, target row 0 lies at 0.5 / 2 - 0.5
        // = -0.25: floor gives -1 and fy 0.75, where a plain cast would give 0 and a negative
        // weight. The clamp in at() then turns row -1 into row 0.
        const double sy = (y + 0.5) * source.h / height - 0.5;
        const int y0 = static_cast<int>(std::floor(sy));
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = (x + 0.5) * source.w / width - 0.5;
            const int x0 = static_cast<int>(std::floor(sx));
            const double fx = sx - x0;
            double sums[4] = {0, 0, 0, 0};
            const std::pair<int, int> corners[4] = {{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}, {x0 + 1, y0 + 1}};
            // The four weights add up to 1, so sums[3] is the blended alpha, and dividing the
            // colour sums by it undoes their alpha weighting.
            const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t pixel = at(corners[k].first, corners[k].second);
                const double alpha = (pixel >> 24) * weights[k];
                sums[0] += ((pixel >> 16) & 0xFF) * alpha;
                sums[1] += ((pixel >> 8) & 0xFF) * alpha;
                sums[2] += (pixel & 0xFF) * alpha;
                sums[3] += alpha;
            }
            const auto channel = [&](double sum) {
                return static_cast<std::uint8_t>(sums[3] <= 0 ? 0 : std::clamp(std::lround(sum / sums[3]), 0L, 255L));
            };
            texture->SetPixel32(x, y, engine::Color32(channel(sums[0]), channel(sums[1]), channel(sums[2]),
                                                      static_cast<std::uint8_t>(std::clamp(std::lround(sums[3]), 0L, 255L))));
        }
    }
    texture->Apply();
    return texture;
}

} // namespace

std::unique_ptr<EmojiFont> EmojiFont::Open(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form does not throw, so a missing path ends in the warning below. AtSize is
    // tried here too, because a font may open and still lack the one size that Render needs.
    auto font = std::filesystem::is_regular_file(file, error) ? engine::Font::Open(file, "emoji", 0) : nullptr;
    if (font == nullptr || font->AtSize(kBitmapSize) == nullptr) {
        engine::Debug::LogWarning("placeholder-art: no colour emoji font at " + file.string() + " (install the package " +
                                  kPackage + "); pictures are drawn as labelled shapes");
        return nullptr;
    }
    return std::make_unique<EmojiFont>(std::move(font));
}

// font must not be null, since Render calls it for each glyph not yet in the cache.
EmojiFont::EmojiFont(std::shared_ptr<engine::Font> font) : font_(std::move(font)) {}

std::shared_ptr<engine::Texture> EmojiFont::Render(const std::string& glyph, int width, int height) {
    const auto key = std::make_tuple(glyph, width, height);
    // A nullptr is remembered too, so a glyph the font lacks is tried once per size. The texture
    // is shared with the cache: a caller that draws on it changes what later calls get.
    if (const auto it = rendered_.find(key); it != rendered_.end()) {
        return it->second;
    }
    std::shared_ptr<engine::Texture> texture;
    const auto points = CodePoints(glyph);
    // all_of is true for an empty list, hence the first test, which also makes points.front()
    // below valid.
    const bool provided = !points.empty() && std::all_of(points.begin(), points.end(), [&](char32_t point) {
        return IsJoiner(point) || font_->HasGlyph(point);
    });
    TTF_Font* face = font_->AtSize(kBitmapSize);
    if (provided && face != nullptr && width > 0 && height > 0) {
        engine::SdlSurfacePtr drawn(TTF_RenderUTF8_Blended(face, glyph.c_str(), SDL_Color{255, 255, 255, 255}));
        engine::SdlSurfacePtr pixels(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
        // Two regional indicators that make no flag come out as two letters side by side.
        const bool oneGlyph = pixels && (!IsRegionalIndicator(points.front()) || pixels->w < pixels->h * 3 / 2);
        // A flag drawn 136 x 128 passes, since 136 is below 128 * 3 / 2 = 192; two letters 272
        // wide do not, and the result stays nullptr.
        if (oneGlyph && pixels->w > 0 && pixels->h > 0) {
            // The smaller ratio keeps the shape: 136 x 128 into 68 x 100 gives 0.5 and a texture
            // of 68 x 64, not 68 x 100. A scale of exactly 1 goes through Shrink with blocks of
            // one pixel.
            const double scale = std::min(static_cast<double>(width) / pixels->w, static_cast<double>(height) / pixels->h);
            const int fitWidth = std::max(1, static_cast<int>(pixels->w * scale));
            const int fitHeight = std::max(1, static_cast<int>(pixels->h * scale));
            texture = scale > 1.0 ? Enlarge(*pixels, fitWidth, fitHeight) : Shrink(*pixels, fitWidth, fitHeight);
        }
    }
    rendered_[key] = texture;
    return texture;
}

} // namespace zereziv::tools
