#pragma once

#include <string_view>

// Texts that are no JSON: cut short, wrong quotes, trailing commas or text, a number out of range, a broken
// escape or encoding. Every reader refuses them as malformed.
inline constexpr std::string_view kMalformedJsonTexts[] = {
    "",
    "{",
    R"({"id":})",
    "{'id':1}",
    R"({"id":1,})",
    "nul",
    R"({"id":1} x)",
    "[1 2]",
    R"({"id":1e400})",
    R"({"name":"\ud83d"})",
    "\"\xff\"",
};
