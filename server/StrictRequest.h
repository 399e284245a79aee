#pragma once

#include "engine/io/json/Json.h"

#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace zereziv::server {

// Reads a request body more strictly than the mapping does, so that a client regression shows up as a
// refused request: every field of the record is present with its JSON type, integers are integral
// and fit their width, only strings may be null (read as ""), and keys the record lacks are ignored.
// Also used for the structured values of the tuning file, whose lists and flags follow the same rules.
class StrictRequest {
public:
    // On a mismatch returns nothing and sets reason, e.g. "pid: expected int32" or "country: missing".
    template <class T> static std::optional<T> Read(const nlohmann::ordered_json& body, std::string& reason) {
        std::string path;
        if (!Check<T>(body, path, reason)) {
            return std::nullopt;
        }
        auto mapped = engine::json::FromJsonValue<T>(body);
        if (!mapped) {
            reason = mapped.Error();
            return std::nullopt;
        }
        return std::move(mapped).Value();
    }

private:
    static bool Fail(const std::string& path, std::string_view what, std::string& reason);
    static std::string Child(const std::string& path, std::string_view name);

    template <class M>
    static bool Check(const nlohmann::ordered_json& node, const std::string& path, std::string& reason) {
        using namespace engine::json;
        if constexpr (JsonValue<M>) {
            return true;
        } else if constexpr (Record<M>) {
            if (!node.is_object()) {
                return Fail(path, "expected object", reason);
            }
            return std::apply(
                [&](const auto&... field) { return (CheckField(node, field, path, reason) && ...); },
                FieldsOf<M>());
        } else if constexpr (std::is_same_v<M, std::string>) {
            return node.is_string() || node.is_null() || Fail(path, "expected string", reason);
        } else if constexpr (std::is_same_v<M, bool>) {
            return node.is_boolean() || Fail(path, "expected bool", reason);
        } else if constexpr (Real<M>) {
            return node.is_number() ||
                   Fail(path, std::string("expected ") + std::string(KindName<M>()), reason);
        } else if constexpr (List<M>) {
            if (!node.is_array()) {
                return Fail(path, "expected array", reason);
            }
            for (std::size_t index = 0; index < node.size(); ++index) {
                if (!Check<typename M::value_type>(node[index], path + "[" + std::to_string(index) + "]",
                                                   reason)) {
                    return false;
                }
            }
            return true;
        } else if constexpr (Integer<M>) {
            std::int64_t number = 0;
            return ReadSigned(node, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), number) ||
                   Fail(path, std::string("expected ") + std::string(KindName<M>()), reason);
        } else if constexpr (Enum<M>) {
            // Enums travel as their numbers: the rule of the underlying integer.
            return Check<std::underlying_type_t<M>>(node, path, reason);
        } else {
            static_assert(kUnmapped<M>, "no strict rule for this field type");
        }
    }

    template <class R, class M>
    static bool CheckField(const nlohmann::ordered_json& object, const engine::json::Field<R, M>& field,
                           const std::string& path, std::string& reason) {
        std::string child = Child(path, field.name);
        auto found = object.find(field.name);
        if (found == object.end()) {
            return Fail(child, "missing", reason);
        }
        return Check<M>(*found, child, reason);
    }
};

} // namespace zereziv::server
