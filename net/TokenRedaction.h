#pragma once

#include <string>
#include <string_view>

namespace zereziv {

// The text with the value of every "token" key replaced by "***", so that a reply can be logged. Works on
// any text, also a cut-off or malformed reply; null values stay null.
std::string RedactTokens(std::string_view text);

} // namespace zereziv
