/*
 * Measures and cuts UTF-8 text in UTF-16 units without converting it, and encodes single code
 * points as UTF-8. Utf16Length and TruncateUtf16 both walk the text with NextStep, so they agree
 * on how malformed bytes count. NextStep moves on by at least one byte, which is what ends their
 * loops.
 */
#include "engine/text/Utf16.h"

namespace engine {

namespace {

// How far one step moves in the UTF-8 text, and what it adds to the UTF-16 length.
struct Step {
    std::size_t bytes;
    std::size_t units;
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// One code point starting at pos; malformed input advances one byte.
Step NextStep(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80U) {
        return {1, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; leads
    // above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return {1, 1};
    }
    if (pos + length > text.size()) {
        return {1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            return {1, 1};
        }
        // Six bits join per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    // Refuses overlong forms and encoded surrogates, which the lead byte alone does not rule out.
    // Two-byte forms need no such test, as a lead from 0xC2 gives at least 0x80.
    if (length == 3 && (codePoint < 0x800U || (codePoint >= 0xD800U && codePoint <= 0xDFFFU))) {
        return {1, 1};
    }
    if (length == 4 && (codePoint < 0x10000U || codePoint > 0x10FFFFU)) {
        return {1, 1};
    }
    return {length, length == 4 ? 2U : 1U};
}

} // namespace

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Step step = NextStep(utf8, pos);
        pos += step.bytes;
        units += step.units;
    }
    return units;
}

std::string_view TruncateUtf16(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const Step step = NextStep(utf8, pos);
        // Stops at the first code point that does not fit, even if a later one would: a four-byte
        // character with maxUnits 1 gives an empty view.
        if (units + step.units > maxUnits) {
            break;
        }
        pos += step.bytes;
        units += step.units;
    }
    return utf8.substr(0, pos);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800U && codePoint <= 0xDFFFU) || codePoint > 0x10FFFFU) {
        codePoint = 0xFFFDU;
    }
    if (codePoint < 0x80U) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800U) {
        // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += static_cast<char>(0xC0U | (codePoint >> 6U));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else if (codePoint < 0x10000U) {
        out += static_cast<char>(0xE0U | (codePoint >> 12U));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (codePoint >> 18U));
        out += static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    }
}

} // namespace engine
