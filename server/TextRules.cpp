/*
 * Checks and trims text that players type, with one UTF-8 decoder underneath. Decode walks the
 * bytes and hands each code point to a callback; IsUtf8 wants only its verdict, IsCleanUtf8 also
 * looks at the code points, and Name counts with them. Name runs its checks in a fixed order,
 * because its byte count relies on the text having passed IsCleanUtf8.
 */
#include "server/TextRules.h"

#include "engine/text/Utf16.h"

#include <fmt/format.h>

namespace zereziv::server {

namespace {

// Calls visit(codePoint) for each code point; false for invalid UTF-8 (overlong forms, surrogates,
// values above U+10FFFF, cut sequences).
template <class Visit> bool Decode(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Zero marks a byte that cannot start a sequence: a continuation byte (0x80 to 0xBF) or
        // 0xF8 and above.
        std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        // Must come before the loop below, which reads text[i + k] without a bounds check of its
        // own.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        char32_t code = length == 1   ? lead
                        : length == 2 ? (lead & 0x1Fu)
                        : length == 3 ? (lead & 0x0Fu)
                                      : (lead & 0x07u);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            code = (code << 6) | (next & 0x3Fu);
        }
        // Indexed by sequence length. C0 80 decodes to 0, below the 0x80 a two-byte form must
        // reach, so it is refused as overlong.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        // The callback has already seen the valid start of a text that later turns out invalid, so
        // its results count only when Decode returns true.
        visit(code);
        i += length;
    }
    return true;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// The result is a view into the caller's characters, so it lives no longer than they do.
std::string_view TextRules::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool TextRules::IsUtf8(std::string_view text) {
    return Decode(text, [](char32_t) {});
}

bool TextRules::IsCleanUtf8(std::string_view text) {
    bool clean = true;
    bool valid = Decode(text, [&](char32_t code) {
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            clean = false;
        }
    });
    return valid && clean;
}

std::optional<std::string> TextRules::Name(std::string_view text, const GlobalValues& globals,
                                           std::string& reason) {
    std::string_view name = Trim(text);
    if (name.empty()) {
        reason = "the name is empty";
        return std::nullopt;
    }
    if (!IsCleanUtf8(name)) {
        reason = "the name is not clean UTF-8 text";
        return std::nullopt;
    }
    std::size_t characters = engine::Utf16Length(name);
    if (characters < static_cast<std::size_t>(globals.nameCharacter1) ||
        characters > static_cast<std::size_t>(globals.nameCharacter2)) {
        reason = fmt::format("the name has {} characters, not {} to {}", characters, globals.nameCharacter1,
                             globals.nameCharacter2);
        return std::nullopt;
    }
    std::size_t bytes = 0;
    // The verdict can be ignored, as IsCleanUtf8 has accepted the same bytes. Six accented letters
    // count 12 and pass; seven count 14 and fail.
    Decode(name, [&](char32_t code) { bytes += code < 0x80 ? 1 : 2; });
    if (bytes > kNameBytes) {
        reason = fmt::format("the name counts {} bytes, more than {}", bytes, kNameBytes);
        return std::nullopt;
    }
    return std::string(name);
}

} // namespace zereziv::server
