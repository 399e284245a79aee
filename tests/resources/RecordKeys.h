#pragma once

#include "engine/io/json/Json.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace resourcestest {

// The reader ignores keys it does not know and keeps defaults for missing ones, so a misspelt key
// reads silently as a zero. These compare a row's keys with its record's fields, nested records too.
template <class T>
void CollectKeyProblems(const nlohmann::ordered_json& object, const std::string& where,
                        std::vector<std::string>& problems);

template <class R, class M>
void CheckField(const nlohmann::ordered_json& object, const engine::json::Field<R, M>& field,
                const std::string& where, std::set<std::string>& names, std::vector<std::string>& problems) {
    names.insert(field.name);
    auto found = object.find(field.name);
    if (found == object.end()) {
        problems.push_back(where + ": missing key \"" + field.name + "\"");
        return;
    }
    if constexpr (engine::json::Record<M>) {
        CollectKeyProblems<M>(*found, where + "." + field.name, problems);
    }
}

template <class T>
void CollectKeyProblems(const nlohmann::ordered_json& object, const std::string& where,
                        std::vector<std::string>& problems) {
    if (!object.is_object()) {
        problems.push_back(where + ": not a JSON object");
        return;
    }
    std::set<std::string> names;
    std::apply([&](const auto&... field) { (CheckField(object, field, where, names, problems), ...); },
               engine::json::FieldsOf<T>());
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (names.count(it.key()) == 0) {
            problems.push_back(where + ": unknown key \"" + it.key() + "\"");
        }
    }
}

} // namespace resourcestest
