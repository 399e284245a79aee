/*
 * Checks how a TextDraw is broken into lines, measured and given a font, without drawing it, and
 * then that one font face switched between sizes renders like faces opened separately. The layout
 * tests build a draw through the fixture, pass it to TextLayout::Lay and compare the lines, widths
 * and heights of the block with values taken directly from SDL_ttf, so the expectations follow the
 * font in use. Those measurements hold only if they are made with the same font and size as the
 * draw, which is 20 throughout the layout tests.
 */
#include "engine/render/TextLayout.h"
#include "FontFixture.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::TextDraw;
using engine::TextLayout;

class TextLayoutTest : public render_test::FontTest {
protected:
    // Measures one unwrapped line with SDL_ttf itself, as an independent yardstick for the layout.
    // The default size must stay equal to the one Draw sets, or widths derived from it no longer
    // match the line breaks.
    int Width(const engine::Font& font, const std::string& text, int size = 20) {
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font.AtSize(size), text.c_str(), &width, &height);
        return width;
    }

    // Leaves wrap at its default, which the wrapping tests need to be on. The height of 500 is
    // roomy, so width is what shapes these blocks.
    TextDraw Draw(const std::string& text, float width) {
        TextDraw draw;
        draw.text = text;
        draw.font = latin_.get();
        draw.fallback = cjk_.get();
        draw.size = 20;
        draw.rect = engine::Rect(0, 0, width, 500);
        return draw;
    }

    static std::vector<std::string> Lines(const engine::TextBlock& block) {
        std::vector<std::string> lines;
        for (const auto& line : block.lines) {
            lines.push_back(line.text);
        }
        return lines;
    }
};

// The width is measured from the text meant to fit, not written as a number. In the comma row four
// characters fit, but the comma would then open the second line, so the character before it moves
// down along with it.
TEST_F(TextLayoutTest, WrapsAfterSpacesAndNextToChineseCharacters) {
    const struct {
        const char* name;
        std::string text;
        std::string fits; // the line that just fits the width
        std::vector<std::string> lines;
    } cases[] = {
        {"words", "one two three", "one two", {"one two", "three"}},
        {"spaces dropped at the break", "aaa   aaa aaa", "aaa", {"aaa", "aaa", "aaa"}},
        {"between Chinese characters", "你好世界再见", "你好世界", {"你好世界", "再见"}},
        {"never before a closing comma", "你好世界，再见", "你好世界", {"你好世", "界，再见"}},
        {"Latin beside Chinese", "abc中文def", "abc中", {"abc中", "文def"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto draw = Draw(row.text, 0);
        // Looks for UTF-8 lead bytes: 你 is E4 BD A0 and 文 is E6 96 87, while the Latin rows are
        // pure ASCII. A new row whose Chinese characters all start with other bytes would be
        // measured with the wrong font.
        const bool chinese =
            row.text.find("\xE4") != std::string::npos || row.text.find("\xE6") != std::string::npos;
        // A text with Chinese in it is set wholly in the fallback font, its Latin letters
        // included, so the measurement has to use that font too. The extra pixel keeps the fitting
        // line clear of the exact limit.
        draw.rect.width = static_cast<float>(Width(chinese ? *cjk_ : *latin_, row.fits) + 1);
        const auto block = TextLayout::Lay(draw);
        EXPECT_EQ(Lines(block), row.lines);
        for (const auto& line : block.lines) {
            EXPECT_LE(line.width, static_cast<int>(draw.rect.width));
        }
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsCutAndNothingIsLost) {
    const std::string word = "abcdefghijklmnop";
    // Exactly as wide as five letters with no spare pixel, so a line that just reaches the limit
    // still has to count as fitting.
    auto draw = Draw(word, static_cast<float>(Width(*latin_, "abcde")));
    const auto block = TextLayout::Lay(draw);
    ASSERT_GE(block.lines.size(), 3u);
    std::string joined;
    for (const auto& line : block.lines) {
        // An empty line would mean that a break was made without using up a letter.
        EXPECT_FALSE(line.text.empty());
        EXPECT_LE(line.width, static_cast<int>(draw.rect.width));
        joined += line.text;
    }
    EXPECT_EQ(joined, word);
    // Even a line narrower than one letter shows every letter, one per line.
    EXPECT_EQ(TextLayout::Lay(Draw("abc", 1)).lines.size(), 3u);
}

TEST_F(TextLayoutTest, LineFeedsBreakAndWrappingCanBeOff) {
    // Two feeds in a row keep an empty line between them, and a carriage return before a feed is
    // part of the break, not of the text.
    EXPECT_EQ(Lines(TextLayout::Lay(Draw("a\n\nb\r\nc", 500))),
              (std::vector<std::string>{"a", "", "b", "c"}));
    auto draw = Draw("one two three", 10);
    draw.wrap = false;
    const auto block = TextLayout::Lay(draw);
    ASSERT_EQ(Lines(block), (std::vector<std::string>{"one two three"}));
    EXPECT_EQ(block.width, Width(*latin_, "one two three"));
    // Zero stands for no limit: the rectangle's width of 10 is not used once wrapping is off.
    EXPECT_EQ(TextLayout::WrapWidth(draw), 0);
}

TEST_F(TextLayoutTest, HeightFollowsTheLineSpacing) {
    TTF_Font* face = latin_->AtSize(20);
    // The negative spacing is treated as 0: the advance becomes 0, the lines lie on top of each
    // other and the block is one line high.
    for (const float spacing : {1.0f, 2.0f, 0.5f, -1.0f}) {
        auto draw = Draw("a\nb\nc", 500);
        draw.lineSpacing = spacing;
        const auto block = TextLayout::Lay(draw);
        // lround takes halves away from zero: a line skip of 25 at spacing 0.5 gives 12.5 and so
        // 13.
        const int advance = static_cast<int>(std::lround(TTF_FontLineSkip(face) * std::max(spacing, 0.0f)));
        EXPECT_EQ(block.lineAdvance, advance) << spacing;
        EXPECT_EQ(block.lineHeight, TTF_FontHeight(face));
        // Three lines have two advances between them, and the last one adds its full height: with
        // height 24 and advance 25 that is 24 + 50 = 74.
        EXPECT_EQ(block.height, block.lineHeight + 2 * advance) << spacing;
    }
}

// The choice falls on one font for the whole block, not glyph by glyph. Mixed text goes to the
// fallback if there is one and otherwise stays with the main font despite the missing glyphs; with
// neither font the block has no lines.
TEST_F(TextLayoutTest, TheFallbackDrawsTextsWithGlyphsTheFontLacks) {
    const struct {
        const char* text;
        bool withFallback;
        bool withFont;
        const engine::Font* expected;
    } cases[] = {
        {"Latin only", true, true, latin_.get()},   {"有中文 text", true, true, cjk_.get()},
        {"有中文 text", false, true, latin_.get()}, {"no font", true, false, cjk_.get()},
        {"nothing at all", false, false, nullptr},
    };
    for (const auto& row : cases) {
        auto draw = Draw(row.text, 500);
        draw.fallback = row.withFallback ? cjk_.get() : nullptr;
        draw.font = row.withFont ? latin_.get() : nullptr;
        const auto block = TextLayout::Lay(draw);
        EXPECT_EQ(block.font, row.expected) << row.text;
        EXPECT_EQ(block.lines.empty(), row.expected == nullptr) << row.text;
    }
}

} // namespace

namespace {

// Every pixel and metric of a line set at that size, the way a face opened at that size alone sets it.
void ExpectSetAsAFaceOpenedAtThatSize(const engine::Font& font, int size, const std::string& text) {
    // Opened from the same file and face index, at this one size, as the reference. An ASSERT that
    // fails below leaves just this helper, so the caller's loop goes on to the next size.
    TTF_Font* own = TTF_OpenFontIndex(font.file().string().c_str(), size, font.face());
    ASSERT_NE(own, nullptr);
    TTF_Font* shared = font.AtSize(size);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(TTF_FontHeight(shared), TTF_FontHeight(own)) << size;
    EXPECT_EQ(TTF_FontLineSkip(shared), TTF_FontLineSkip(own)) << size;
    SDL_Surface* a = TTF_RenderUTF8_Blended(shared, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* b = TTF_RenderUTF8_Blended(own, text.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->w, b->w) << size;
    ASSERT_EQ(a->h, b->h) << size;
    int differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint8_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch;
        const auto* rowB = static_cast<const std::uint8_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch;
        // Blended text has 4 bytes per pixel. Only the w * 4 bytes in use are compared, because
        // the padding up to the pitch may hold anything.
        differing += std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << size << ": rows differ";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    TTF_CloseFont(own);
}

// One face serves every size: going back and forth between sizes sets the same glyphs each time.
TEST_F(TextLayoutTest, OneFaceSetToEachSizeDrawsAsAFaceOpenedAtThatSize) {
    // Sizes 20 and 48 come up again after others were set, which would reveal metrics or glyphs
    // left over from the size in between.
    for (const int size : {20, 48, 12, 20, 96, 48}) {
        ExpectSetAsAFaceOpenedAtThatSize(*latin_, size, "Mini games 1000");
        ExpectSetAsAFaceOpenedAtThatSize(*cjk_, size, "标签 Label");
    }
    // Both calls return the same pointer, so a face obtained for one size changes once another
    // size is requested. Ask for the size again before each use.
    EXPECT_EQ(latin_->AtSize(20), latin_->AtSize(48));
}

} // namespace
