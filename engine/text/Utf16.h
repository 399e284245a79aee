#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Lengths and limits "in characters" count UTF-16 code units: a code point
// above U+FFFF counts 2. A byte that does not start a valid UTF-8 sequence
// counts 1, as its replacement character would.
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix of whole code points that fits in maxUnits UTF-16 units.
// A pair that would be cut in half is left out entirely.
std::string_view TruncateUtf16(std::string_view utf8, std::size_t maxUnits);

// Appends the UTF-8 form of a code point; a surrogate or a value above
// U+10FFFF becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace engine
