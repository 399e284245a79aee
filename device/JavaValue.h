#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::device {

// A handle of an object on the Android side.
struct JavaObject {
    std::uint64_t id = 0;
    std::string className;

    bool operator==(const JavaObject&) const = default;
};

// A class handle, made by name.
struct JavaClass {
    std::string name;
};

// An argument or a result: null, an object handle, a string, a boxed Boolean or a String[].
using JavaValue = std::variant<std::monostate, JavaObject, std::string, bool, std::vector<std::string>>;
using JavaArgs = std::vector<JavaValue>;

// The entries of a text-to-text map, in enumeration order.
using JavaMapEntries = std::vector<std::pair<std::string, std::string>>;

} // namespace engine::device
