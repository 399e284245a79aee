/*
 * Turns escaped text into plain UTF-8 in one pass from left to right. RegexUnescape copies
 * ordinary bytes as they are and, at a backslash, lets the next byte choose how the escape is
 * read; numeric escapes go through AppendUtf8. The first bad escape ends the pass with a Failure
 * result, which carries no partial text.
 */
#include "engine/text/Unescape.h"

#include "engine/text/Utf16.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

namespace {

bool IsAsciiWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads exactly count digits in either case and gives no value if the text ends early or a byte is
// not a hex digit. The position is left to the caller to advance.
std::optional<char32_t> ReadHex(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        char32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<char32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<char32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<char32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800U && unit <= 0xDBFFU; }

bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00U && unit <= 0xDFFFU; }

// The escaped character as written, for messages: one whole UTF-8 sequence.
std::string_view EscapedCharacter(std::string_view text, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) {
        ++end;
    }
    return text.substr(pos, end - pos);
}

// pos is the zero-based byte offset of the backslash, not a count of characters.
UnescapeResult Failure(std::string message, std::size_t pos) {
    return UnescapeResult{false, {}, message + " at " + std::to_string(pos)};
}

} // namespace

UnescapeResult RegexUnescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        // Kept because pos has moved on by the time an error is found.
        const std::size_t escapeStart = pos;
        ++pos;
        if (pos == text.size()) {
            return Failure("Illegal \\ at end of text", escapeStart);
        }
        const char kind = text[pos];
        // 8 and 9 are not octal, so they go on to the default case and fail there as word
        // characters.
        if (kind >= '0' && kind <= '7') {
            // Up to three octal digits; like the regex engines, high bits past 0377 are dropped.
            char32_t value = 0;
            for (int count = 0; count < 3 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++count) {
                value = value * 8 + static_cast<char32_t>(text[pos] - '0');
                ++pos;
            }
            // The value is a code point, not a raw byte: \777 is 511, masked to 255, and is
            // written as the two bytes of U+00FF.
            AppendUtf8(out, value & 0xFFU);
            continue;
        }
        ++pos;
        switch (kind) {
        case 'x':
        case 'u': {
            const std::size_t digits = kind == 'x' ? 2 : 4;
            std::optional<char32_t> unit = ReadHex(text, pos, digits);
            if (!unit) {
                return Failure("Insufficient hex digits", escapeStart);
            }
            pos += digits;
            if (IsHighSurrogate(*unit) && text.substr(pos, 2) == "\\u") {
                const std::optional<char32_t> low = ReadHex(text, pos + 2, 4);
                if (low && IsLowSurrogate(*low)) {
                    unit = 0x10000U + ((*unit - 0xD800U) << 10U) + (*low - 0xDC00U);
                    pos += 6;
                }
            }
            AppendUtf8(out, *unit); // a lone surrogate becomes U+FFFD
            break;
        }
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'e': out += '\x1B'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'c': {
            if (pos == text.size()) {
                return Failure("Missing control character", escapeStart);
            }
            char letter = text[pos];
            if (letter >= 'a' && letter <= 'z') {
                letter = static_cast<char>(letter - 'a' + 'A');
            }
            // The range from '@' to '_' maps to codes 0 to 31: \cj is raised to 'J' and gives 74 -
            // 64 = 10, a line feed.
            if (letter < '@' || letter > '_') {
                return Failure("Unrecognized control character", escapeStart);
            }
            out += static_cast<char>(letter - '@');
            ++pos;
            break;
        }
        default:
            // pos is already past the escaped byte, hence pos - 1. Bytes of 0x80 and above are
            // refused as well, and the message then quotes the whole character instead of a broken
            // first byte.
            if (IsAsciiWordChar(kind) || (static_cast<unsigned char>(kind) & 0x80U) != 0) {
                return Failure("Unrecognized escape sequence \\" + std::string(EscapedCharacter(text, pos - 1)),
                               escapeStart);
            }
            out += kind;
            break;
        }
    }
    return UnescapeResult{true, std::move(out), {}};
}

} // namespace engine
