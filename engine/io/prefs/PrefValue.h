#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A stored preference: one kind per key.
using PrefValue = std::variant<std::int32_t, float, std::string>;

} // namespace engine
