#pragma once

#include "engine/text/FormatArg.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Composite formatting: items "{index[,alignment][:format]}" are replaced by
// the argument's text, a positive alignment pads on the left to that width
// and a negative one on the right (widths count UTF-16 units); "{{" and "}}"
// stand for "{" and "}". An unmatched brace, a malformed item or an index
// without an argument throws FormatException.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

} // namespace engine
