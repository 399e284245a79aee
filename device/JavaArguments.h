#pragma once

#include "device/AndroidBridge.h"
#include "device/JavaValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

// Building arguments for Android calls and reading them back on the fake side.
class JavaArguments {
public:
    // A missing text goes over as the empty string.
    static JavaValue Text(std::optional<std::string_view> text);
    // A "java.util.HashMap" filled with "put" in the entries' order; no entries stays null.
    static JavaValue Map(AndroidBridge& bridge, const JavaMapEntries* entries);

    // One journal argument per value: null, the text, true/false, [a, b] or <class#id>.
    static std::string Describe(const JavaValue& value);
    static std::vector<std::string> Describe(const JavaArgs& args);

    // The checks of a fake method: the arguments' count and kinds, else JavaCallException
    // naming the class and method.
    static void ExpectCount(const JavaArgs& args, std::size_t count, std::string_view javaClass,
                            std::string_view method);
    static const std::string& TextAt(const JavaArgs& args, std::size_t index, std::string_view javaClass,
                                     std::string_view method);
    static bool BooleanAt(const JavaArgs& args, std::size_t index, std::string_view javaClass,
                          std::string_view method);
    static const std::vector<std::string>& StringsAt(const JavaArgs& args, std::size_t index,
                                                     std::string_view javaClass, std::string_view method);
    // Null is allowed and answers nullopt.
    static std::optional<JavaObject> ObjectAt(const JavaArgs& args, std::size_t index,
                                              std::string_view javaClass, std::string_view method);
};

} // namespace engine::device
