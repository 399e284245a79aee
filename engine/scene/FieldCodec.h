#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"
#include "engine/text/EnumNames.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {


// What a field reader needs while a scene or template file is applied.
struct FieldReadContext {
    // The object at a path of the same file (relative to the file's root), or nullptr.
    std::function<GameObject*(const std::string& path)> findObject;
    Resources* resources = nullptr;
};

// What a field writer needs when a live object is copied.
struct FieldWriteContext {
    Resources* resources = nullptr;
    // The reference text for an object: a path inside the copied tree or an outside reference.
    std::function<nlohmann::json(const GameObject* object)> referTo;
};

// Reads and writes one kind of field value. Read returns an error text, or nothing on success.
template <class T, class Enable = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static std::optional<std::string> Read(const nlohmann::json& j, bool& out, FieldReadContext&) {
        if (!j.is_boolean()) {
            return "expected a bool";
        }
        out = j.get<bool>();
        return std::nullopt;
    }
    static nlohmann::json Write(bool v, FieldWriteContext&) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::optional<std::string> Read(const nlohmann::json& j, T& out, FieldReadContext&) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return "integer out of range";
            }
            out = static_cast<T>(v);
            return std::nullopt;
        }
        if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) {
                    return "integer out of range";
                }
            } else if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                       v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                return "integer out of range";
            }
            out = static_cast<T>(v);
            return std::nullopt;
        }
        return "expected an integer";
    }
    static nlohmann::json Write(T v, FieldWriteContext&) { return v; }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::optional<std::string> Read(const nlohmann::json& j, T& out, FieldReadContext&) {
        if (!j.is_number()) {
            return "expected a number";
        }
        out = j.get<T>();
        return std::nullopt;
    }
    static nlohmann::json Write(T v, FieldWriteContext&) { return v; }
};

// An enum is its number, or in authored files also its member name.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::optional<std::string> Read(const nlohmann::json& j, T& out, FieldReadContext& ctx) {
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                auto value = TryParseEnum<T>(j.get<std::string>());
                if (!value) {
                    return "no member named '" + j.get<std::string>() + "'";
                }
                out = *value;
                return std::nullopt;
            }
        }
        std::underlying_type_t<T> raw{};
        if (auto error = FieldCodec<std::underlying_type_t<T>>::Read(j, raw, ctx)) {
            return error;
        }
        out = static_cast<T>(raw);
        return std::nullopt;
    }
    static nlohmann::json Write(T v, FieldWriteContext&) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <> struct FieldCodec<std::string> {
    static std::optional<std::string> Read(const nlohmann::json& j, std::string& out, FieldReadContext&) {
        if (j.is_null()) {
            out.clear();
            return std::nullopt;
        }
        if (!j.is_string()) {
            return "expected a string";
        }
        out = j.get<std::string>();
        return std::nullopt;
    }
    static nlohmann::json Write(const std::string& v, FieldWriteContext&) { return v; }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static std::optional<std::string> Read(const nlohmann::json& j, std::vector<T>& out, FieldReadContext& ctx) {
        if (!j.is_array()) {
            return "expected an array";
        }
        std::vector<T> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (auto error = FieldCodec<T>::Read(j[i], items[i], ctx)) {
                return "[" + std::to_string(i) + "]: " + *error;
            }
        }
        out = std::move(items);
        return std::nullopt;
    }
    static nlohmann::json Write(const std::vector<T>& v, FieldWriteContext& ctx) {
        auto array = nlohmann::json::array();
        for (const auto& item : v) {
            array.push_back(FieldCodec<T>::Write(item, ctx));
        }
        return array;
    }
};

// {"ref": "path/in/file"} names an object of the same file; a component reference takes the first
// component of the field's type on that object. null leaves the reference empty.
template <class T> struct FieldCodec<Ref<T>> {
    static std::optional<std::string> Read(const nlohmann::json& j, Ref<T>& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return std::nullopt;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            return "expected {\"ref\": path}";
        }
        const auto path = j["ref"].get<std::string>();
        GameObject* target = ctx.findObject ? ctx.findObject(path) : nullptr;
        if (target == nullptr) {
            return "no object at '" + path + "'";
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            out = target;
        } else {
            T* component = target->GetComponent<T>();
            if (component == nullptr) {
                return "object '" + path + "' has no component of the field's type";
            }
            out = component;
        }
        return std::nullopt;
    }
    static nlohmann::json Write(const Ref<T>& v, FieldWriteContext& ctx) {
        T* target = v.Get();
        if (target == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return ctx.referTo(target);
        } else {
            return ctx.referTo(&target->gameObject());
        }
    }
};

// A plain record declared for the JSON mapping (an item record in scene data) uses the mapping's rules.
template <json::Record T> struct FieldCodec<T> {
    static std::optional<std::string> Read(const nlohmann::json& j, T& out, FieldReadContext&) {
        auto result = json::FromJsonValue<T>(nlohmann::ordered_json::parse(j.dump()));
        if (!result) {
            return result.Error();
        }
        out = std::move(result.Value());
        return std::nullopt;
    }
    static nlohmann::json Write(const T& v, FieldWriteContext&) { return nlohmann::json::parse(json::ToJson(v)); }
};

template <class T>
concept ResourceKind = requires(const std::filesystem::path& file, const std::string& name) {
    { T::Extensions() } -> std::convertible_to<const std::vector<std::string>&>;
    { T::LoadFromFile(file, name) } -> std::convertible_to<std::shared_ptr<T>>;
};

// A resource is named by its path under the resource root: "Prefabs/tip". A missing one is an error of the file.
template <ResourceKind T> struct FieldCodec<std::shared_ptr<T>> {
    static std::optional<std::string> Read(const nlohmann::json& j, std::shared_ptr<T>& out, FieldReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return std::nullopt;
        }
        if (!j.is_string()) {
            return "expected a resource path";
        }
        out = ctx.resources != nullptr ? ctx.resources->Load<T>(j.get<std::string>()) : nullptr;
        if (!out) {
            return "no resource at '" + j.get<std::string>() + "'";
        }
        return std::nullopt;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& v, FieldWriteContext& ctx) {
        if (!v || ctx.resources == nullptr) {
            return nullptr;
        }
        const std::string* path = ctx.resources->PathOf(v.get());
        return path != nullptr ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
};

} // namespace engine
