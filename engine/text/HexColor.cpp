/*
 * Reads a "#RRGGBB" text into a colour by decoding three pairs of hex digits; one bad digit makes
 * the whole parse fail.
 */
#include "engine/text/HexColor.h"

namespace engine {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::uint8_t> HexByte(std::string_view pair) {
    // Needs a pair of two characters, which the length check in TryParseHexColor ensures.
    const int high = HexValue(pair[0]);
    const int low = HexValue(pair[1]);
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    // "1F" gives 1 * 16 + 15 = 31.
    return static_cast<std::uint8_t>(high * 16 + low);
}

} // namespace

std::optional<Rgba8> TryParseHexColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    const auto r = HexByte(text.substr(1, 2));
    const auto g = HexByte(text.substr(3, 2));
    const auto b = HexByte(text.substr(5, 2));
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return Rgba8{*r, *g, *b, 255};
}

} // namespace engine
