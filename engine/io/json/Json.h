#pragma once

// JSON mapping by field name over nlohmann/json.
//
//   struct Login { std::string pid; int32_t type = 0; std::vector<Item> items; std::shared_ptr<Info> info; };
//   ZZ_JSON_RECORD(Login, pid, type, items, info)
//
//   std::string text = engine::json::ToJson(login);
//   engine::json::Result<Login> reply = engine::json::FromJson<Login>(text);
//   if (!reply) { ... reply.Error() is e.g. "items[2].type: expected int32" ... }
//
// Field kinds: records, bool, std::string, 8- to 64-bit integers, float, double, enums (as their numbers),
// std::vector, std::map<std::string, V>, std::shared_ptr / std::unique_ptr / std::optional (null when empty)
// and nlohmann::ordered_json (any JSON, kept and written as it is).

#include "engine/io/json/FlatDocument.h"
#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonRecord.h"
#include "engine/io/json/JsonResult.h"
#include "engine/io/json/JsonWriter.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace engine::json {

template <class T> std::string ToJson(const T& value) {
    if constexpr (JsonValue<T>) {
        return WriteText(value);
    } else {
        return WriteText(ToJsonValue(value));
    }
}

template <class T, class Node> Result<T> MapNode(const Node& node) {
    T value{};
    ReadState state;
    if (!ReadValue(node, value, state)) {
        return Result<T>::Fail(state.TakeError());
    }
    return Result<T>::Ok(std::move(value));
}

// Maps an already parsed tree, such as a "JSON value" field of an outer record.
template <class T> Result<T> FromJsonValue(const nlohmann::ordered_json& tree) {
    return MapNode<T>(tree);
}

// Maps a value of a flat document alike, with the same results and errors.
template <class T> Result<T> FromJsonValue(const FlatDocument::Node& node) {
    return MapNode<T>(node);
}

// Never throws: malformed text and mapping errors come back as a failed result.
template <class T> Result<T> FromJson(std::string_view text) {
    nlohmann::ordered_json tree;
    std::string error;
    if (!ParseText(text, tree, error)) {
        return Result<T>::Fail(std::move(error));
    }
    return FromJsonValue<T>(tree);
}

} // namespace engine::json
