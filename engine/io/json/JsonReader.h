#pragma once

#include "engine/io/json/FlatDocument.h"
#include "engine/io/json/JsonRecord.h"
#include "engine/io/json/JsonTraits.h"
#include "engine/io/json/ParsedNumber.h"
#include "engine/io/json/ReadState.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::json {

// Number rules of the mapping; each returns false when the number is None or does not fit.
// Integer kinds take integers only ("1.0" is refused), in range; floating kinds take any number.
bool ReadSigned(const ParsedNumber& number, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ReadUnsigned(const ParsedNumber& number, std::uint64_t max, std::uint64_t& out);
bool ReadFloat(const ParsedNumber& number, float& out);
bool ReadDouble(const ParsedNumber& number, double& out);

// The number of a tree node; None when it is no number.
ParsedNumber NumberOf(const nlohmann::ordered_json& node);
inline ParsedNumber NumberOf(const FlatDocument::Node& node) {
    return node.Number();
}

// The same rules on a tree node.
inline bool ReadSigned(const nlohmann::ordered_json& node, std::int64_t min, std::int64_t max,
                       std::int64_t& out) {
    return ReadSigned(NumberOf(node), min, max, out);
}
inline bool ReadDouble(const nlohmann::ordered_json& node, double& out) {
    return ReadDouble(NumberOf(node), out);
}

inline bool BooleanOf(const nlohmann::ordered_json& node) {
    return node.get<bool>();
}
inline bool BooleanOf(const FlatDocument::Node& node) {
    return node.Boolean();
}
inline std::string_view StringOf(const nlohmann::ordered_json& node) {
    return node.get_ref<const std::string&>();
}
inline std::string_view StringOf(const FlatDocument::Node& node) {
    return node.String();
}

// Parses JSON text (a duplicate key: the last one wins); on failure returns false with the reason.
bool ParseText(std::string_view text, nlohmann::ordered_json& tree, std::string& error);

template <class T, class Node> bool ReadValue(const Node& node, T& out, ReadState& state);

// The member of an object named name, or nothing. The search starts at cursor and wraps around, and cursor
// moves past the member found: keys written in the record's order are found at the first look each.
const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object, std::string_view name,
                                         std::size_t& cursor);
std::optional<FlatDocument::Node> FindMember(const FlatDocument::Node& object, std::string_view name,
                                             std::size_t& cursor);

// Calls use(key, value) for each member of an object in order, until it returns false.
template <class Use> bool ForEachMember(const nlohmann::ordered_json& object, Use&& use) {
    for (const auto& [key, value] : object.get_ref<const nlohmann::ordered_json::object_t&>()) {
        if (!use(std::string_view(key), value)) {
            return false;
        }
    }
    return true;
}
template <class Use> bool ForEachMember(const FlatDocument::Node& object, Use&& use) {
    for (std::size_t index = 0; index < object.size(); ++index) {
        if (!use(object.KeyAt(index), object[index])) {
            return false;
        }
    }
    return true;
}

// A missing key keeps the member's value.
template <class M, class Node>
bool ReadField(const Node& object, const char* name, M& member, ReadState& state, std::size_t& cursor) {
    const auto found = FindMember(object, name, cursor);
    if (!found) {
        return true;
    }
    std::size_t mark = state.EnterField(name);
    if (!ReadValue(*found, member, state)) {
        return false;
    }
    state.Leave(mark);
    return true;
}

// Reads node into out; on a mapping error returns false and state holds the error.
template <class T, class Node> bool ReadValue(const Node& node, T& out, ReadState& state) {
    if constexpr (JsonValue<T>) {
        static_assert(std::same_as<Node, nlohmann::ordered_json>, "a JSON value field is read from a tree");
        out = node;
        return true;
    } else {
        if (node.is_null()) {
            // The zero value: 0, false, "", an empty list, a null reference, a default record.
            out = T{};
            return true;
        }
        if constexpr (Record<T>) {
            if (!node.is_object()) {
                return state.Fail("object");
            }
            std::size_t cursor = 0;
            return std::apply(
                [&](const auto&... field) {
                    return (ReadField(node, field.name, out.*field.member, state, cursor) && ...);
                },
                FieldsOf<T>());
        } else if constexpr (std::same_as<T, bool>) {
            if (!node.is_boolean()) {
                return state.Fail("bool");
            }
            out = BooleanOf(node);
            return true;
        } else if constexpr (std::same_as<T, std::string>) {
            if (!node.is_string()) {
                return state.Fail("string");
            }
            out = StringOf(node);
            return true;
        } else if constexpr (Integer<T> && std::is_signed_v<T>) {
            std::int64_t number = 0;
            if (!ReadSigned(NumberOf(node), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                            number)) {
                return state.Fail(KindName<T>());
            }
            out = static_cast<T>(number);
            return true;
        } else if constexpr (Integer<T>) {
            std::uint64_t number = 0;
            if (!ReadUnsigned(NumberOf(node), std::numeric_limits<T>::max(), number)) {
                return state.Fail(KindName<T>());
            }
            out = static_cast<T>(number);
            return true;
        } else if constexpr (std::same_as<T, float>) {
            return ReadFloat(NumberOf(node), out) || state.Fail(KindName<T>());
        } else if constexpr (std::same_as<T, double>) {
            return ReadDouble(NumberOf(node), out) || state.Fail(KindName<T>());
        } else if constexpr (Enum<T>) {
            std::underlying_type_t<T> number{};
            if (!ReadValue(node, number, state)) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        } else if constexpr (Nullable<T>) {
            typename NullableTraits<T>::Element item{};
            if (!ReadValue(node, item, state)) {
                return false;
            }
            out = NullableTraits<T>::Make(std::move(item));
            return true;
        } else if constexpr (List<T>) {
            if (!node.is_array()) {
                return state.Fail("array");
            }
            T items;
            items.reserve(node.size());
            for (std::size_t index = 0; index < node.size(); ++index) {
                typename T::value_type item{};
                std::size_t mark = state.EnterIndex(index);
                if (!ReadValue(node[index], item, state)) {
                    return false;
                }
                state.Leave(mark);
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return true;
        } else if constexpr (StringMap<T>) {
            if (!node.is_object()) {
                return state.Fail("object");
            }
            T items;
            const bool read = ForEachMember(node, [&](std::string_view key, const auto& value) {
                typename T::mapped_type item{};
                std::size_t mark = state.EnterField(key);
                if (!ReadValue(value, item, state)) {
                    return false;
                }
                state.Leave(mark);
                items.emplace(key, std::move(item));
                return true;
            });
            if (!read) {
                return false;
            }
            out = std::move(items);
            return true;
        } else {
            static_assert(kUnmapped<T>, "no JSON mapping for this type: declare records with ZZ_JSON_RECORD");
        }
    }
}

} // namespace engine::json
