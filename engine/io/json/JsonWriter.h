#pragma once

#include "engine/io/json/JsonRecord.h"
#include "engine/io/json/JsonTraits.h"

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>

namespace engine::json {

// The float as the double of its shortest round-trip decimal, so that the text shows those digits.
double ShortestFloat(float value);

// Compact text of a tree: strings as nlohmann escapes them (non-ASCII raw, invalid UTF-8 replaced),
// floating-point numbers as their shortest round-trip decimal, non-finite ones as null.
std::string WriteText(const nlohmann::ordered_json& tree);

// The tree of a mapped value: records as objects in field order, null for empty references.
template <class T> nlohmann::ordered_json ToJsonValue(const T& value) {
    using nlohmann::ordered_json;
    if constexpr (JsonValue<T>) {
        return value;
    } else if constexpr (Record<T>) {
        ordered_json object = ordered_json::object();
        std::apply(
            [&](const auto&... field) { ((object[field.name] = ToJsonValue(value.*field.member)), ...); },
            FieldsOf<T>());
        return object;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string> || Integer<T> ||
                         std::same_as<T, double>) {
        return ordered_json(value);
    } else if constexpr (std::same_as<T, float>) {
        return ordered_json(ShortestFloat(value));
    } else if constexpr (Enum<T>) {
        return ToJsonValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Nullable<T>) {
        return value ? ToJsonValue(*value) : ordered_json(nullptr);
    } else if constexpr (List<T>) {
        ordered_json array = ordered_json::array();
        for (const auto& item : value) {
            array.push_back(ToJsonValue(item));
        }
        return array;
    } else if constexpr (StringMap<T>) {
        ordered_json object = ordered_json::object();
        for (const auto& [key, item] : value) {
            object[key] = ToJsonValue(item);
        }
        return object;
    } else {
        static_assert(kUnmapped<T>, "no JSON mapping for this type: declare records with ZZ_JSON_RECORD");
    }
}

} // namespace engine::json
