/*
 * Turns the text of a draw into measured lines of one font. Lay picks the font, splits the text at
 * line feeds and passes each paragraph to Wrap when there is a wrap width. Wrap takes candidate
 * offsets from BreakPoints, ends the line at the last one that fits, and turns to CutWord when not
 * even the first does. Offsets count UTF-8 bytes and move by NextCodePoint, so a cut falls between
 * characters of well-formed text.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr std::string_view kIdeographicSpaceUtf8 = "\xE3\x80\x80";

// The code point at pos, moving pos past it; a malformed byte stands alone for U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kReplacement;
    }
    // The shifted mask keeps the payload bits of the lead byte. For 0xE3 0x80 0x80 the length is
    // 3, the mask 0x0F leaves 3, and two steps of six bits give 0x3000.
    char32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is passed, so the byte that broke the sequence is decoded again
            // as a possible start of its own.
            ++pos;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    pos += length;
    return codePoint;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == kIdeographicSpace;
}

// Scripts written without spaces, where a line may break between any two characters.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view closing = U"，。、！？：；）》」』】〉,.!?;:)]}";
    return closing.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"（《「『【〈([{";
    return opening.find(c) != std::u32string_view::npos;
}

// The order of the tests matters: with the space after the pair checked first, a run of spaces
// offers one break, behind its last space. "a  b" can break only at offset 3.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) {
        return false; // a line ends after its run of spaces
    }
    if (IsSpace(before)) {
        return true;
    }
    return (IsWide(before) || IsWide(after)) && !NoBreakBefore(after) && !NoBreakAfter(before);
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        // Comparing single bytes is enough here, since every byte of a multi-byte UTF-8 character
        // is 0x80 or above.
        if (text.back() == ' ' || text.back() == '\t') {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpaceUtf8)) {
            text.remove_suffix(kIdeographicSpaceUtf8.size());
        } else {
            break;
        }
    }
    return text;
}

std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!IsSpace(NextCodePoint(text, next))) {
            break;
        }
        pos = next;
    }
    return pos;
}

int Measure(TTF_Font* font, std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // SDL_ttf wants a terminated string, which a view into the middle of a paragraph is not. A
    // failed measurement counts as width 0 and therefore as fitting.
    const std::string copy(text);
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, copy.c_str(), &width, &height) == 0 ? width : 0;
}

// The byte offsets where a line of the paragraph may end, the paragraph's end last.
std::vector<std::size_t> BreakPoints(std::string_view paragraph) {
    std::vector<std::size_t> points;
    std::size_t pos = 0;
    char32_t previous = 0;
    while (pos < paragraph.size()) {
        const std::size_t at = pos;
        const char32_t current = NextCodePoint(paragraph, pos);
        // Offset 0 is left out because it would end an empty line. "ab cd" gives 3 and 5; an empty
        // paragraph gives just 0.
        if (at > 0 && CanBreakBetween(previous, current)) {
            points.push_back(at);
        }
        previous = current;
    }
    points.push_back(paragraph.size());
    return points;
}

// Where to cut a word that alone is wider than the line: as many code points as fit, at least one.
std::size_t CutWord(TTF_Font* font, std::string_view paragraph, std::size_t start, std::size_t limit,
                    int width) {
    std::size_t best = start;
    // The first code point is taken unmeasured, so Wrap moves forward even when the rectangle is
    // narrower than one character.
    NextCodePoint(paragraph, best);
    while (best < limit) {
        std::size_t probe = best;
        NextCodePoint(paragraph, probe);
        if (Measure(font, paragraph.substr(start, probe - start)) > width) {
            break;
        }
        best = probe;
    }
    return best;
}

void Wrap(TTF_Font* font, std::string_view paragraph, int width, std::vector<TextLine>& lines) {
    const auto points = BreakPoints(paragraph);
    std::size_t start = 0;
    std::size_t first = 0;
    // The body runs before the test so that an empty paragraph still yields one empty line.
    do {
        // Passes the breaks already used up. After CutWord the start may lie inside a word, and
        // then the break behind that word stays the next candidate.
        while (points[first] <= start && first + 1 < points.size()) {
            ++first;
        }
        std::size_t end = std::string_view::npos;
        // Widths are taken without trailing spaces, so a space at the edge pushes no word down. If
        // "ab" fits but "ab cd" does not, the end stays at 3 and the next line starts with "cd".
        for (std::size_t i = first; i < points.size(); ++i) {
            if (Measure(font, TrimEnd(paragraph.substr(start, points[i] - start))) > width) {
                break;
            }
            end = points[i];
        }
        if (end == std::string_view::npos) {
            end = CutWord(font, paragraph, start, points[first], width);
        }
        const auto line = TrimEnd(paragraph.substr(start, end - start));
        lines.push_back({std::string(line), Measure(font, line)});
        start = SkipSpaces(paragraph, end);
    } while (start < paragraph.size());
}

// The primary font, unless the text has a glyph only the fallback provides.
const Font* ChooseFont(const TextDraw& draw) {
    const Font* primary =
        draw.font != nullptr && draw.font->AtSize(draw.size) != nullptr ? draw.font : nullptr;
    const Font* fallback =
        draw.fallback != nullptr && draw.fallback->AtSize(draw.size) != nullptr ? draw.fallback : nullptr;
    if (primary == nullptr || fallback == nullptr || fallback == primary) {
        return primary != nullptr ? primary : fallback;
    }
    const std::string_view text = draw.text;
    // One character that only the fallback has moves the whole text to it, because a block has a
    // single font. Characters missing from both fonts change nothing.
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        if (c >= U' ' && !IsSpace(c) && !primary->HasGlyph(c) && fallback->HasGlyph(c)) {
            return fallback;
        }
    }
    return primary;
}

} // namespace

int TextLayout::WrapWidth(const TextDraw& draw) {
    // A width that rounds to 0, such as 0.4, or a negative one gives 0, which Lay takes as no
    // wrapping.
    return draw.wrap ? std::max(0, static_cast<int>(std::lround(draw.rect.width))) : 0;
}

TextBlock TextLayout::Lay(const TextDraw& draw) {
    TextBlock block;
    block.font = ChooseFont(draw);
    block.size = std::max(draw.size, 1);
    if (block.font == nullptr) {
        return block;
    }
    TTF_Font* font = block.font->AtSize(block.size);
    const int wrapWidth = WrapWidth(draw);
    const std::string_view text = draw.text;
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty text gives one line and "a\n" gives
    // two. The line count is therefore at least 1 when the height is computed.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        auto paragraph = text.substr(start, end - start);
        // Drops the carriage return of a CR LF pair, which would otherwise be measured and drawn.
        if (paragraph.ends_with('\r')) {
            paragraph.remove_suffix(1);
        }
        if (wrapWidth > 0) {
            Wrap(font, paragraph, wrapWidth, block.lines);
        } else {
            block.lines.push_back({std::string(paragraph), Measure(font, paragraph)});
        }
        start = end + 1;
    }
    block.lineHeight = TTF_FontHeight(font);
    block.lineAdvance =
        static_cast<int>(std::lround(TTF_FontLineSkip(font) * std::max(draw.lineSpacing, 0.0f)));
    for (const auto& line : block.lines) {
        block.width = std::max(block.width, line.width);
    }
    // The last line adds its own height rather than an advance: three lines of height 18 and
    // advance 30 take 18 + 2 * 30 = 78.
    block.height = block.lineHeight + block.lineAdvance * static_cast<int>(block.lines.size() - 1);
    return block;
}

} // namespace engine
