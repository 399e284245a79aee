#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The texts between separators, empty ones kept: "a;;b" gives "a", "", "b"
// and "" gives one empty text.
std::vector<std::string> Split(std::string_view text, char separator);

// ASCII letters lowered; every other byte unchanged, whatever the device's language.
std::string ToLowerInvariant(std::string_view text);

} // namespace engine
