#pragma once

#include <string>
#include <string_view>

namespace engine {

struct UnescapeResult {
    bool ok = false;
    std::string text;  // the unescaped text when ok
    std::string error; // what is wrong when not ok
};

// Regular-expression style unescaping: \n \t \r \a \b \f \v \e, \xHH, \uHHHH
// (surrogate pairs joined, the result in UTF-8), \cX control characters, up
// to three octal digits, and a backslash before any other ASCII character
// that is not a letter, digit or "_" stands for that character. Any other
// escape, a short hex escape or a trailing backslash is reported, never thrown.
UnescapeResult RegexUnescape(std::string_view text);

} // namespace engine
