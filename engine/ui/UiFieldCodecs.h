/*
 * Converts interface field values to and from JSON for scene and template files. Each Read returns
 * no value on success or a message saying what was expected, and each Write produces a form that
 * the matching Read accepts. Resources and events hold more at run time than is stored: a resource
 * is reduced to its path and an event to its persistent calls.
 */
#pragma once

#include "engine/io/resources/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiEvent.h"

#include <memory>

namespace engine {

// Sprites and textures are named by resource path in scene and template files and loaded through UiAssets.
template <class T, std::shared_ptr<T> (*Load)(Resources&, const std::string&)> struct OpaqueResourceCodec {
    // A JSON null is a valid "no resource" and clears the field. A value of another wrong type
    // leaves the field as it was, but a path that fails to load has already set it to null when
    // the error is returned.
    static std::optional<std::string> Read(const nlohmann::json& j, std::shared_ptr<T>& out,
                                           FieldReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return std::nullopt;
        }
        if (!j.is_string()) {
            return "expected a resource path";
        }
        // Without a resource store no path can be resolved, so this ends in the same error as an
        // unknown path.
        out = ctx.resources != nullptr ? Load(*ctx.resources, j.get<std::string>()) : nullptr;
        if (!out) {
            return "no resource at '" + j.get<std::string>() + "'";
        }
        return std::nullopt;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& v, FieldWriteContext& ctx) {
        if (!v || ctx.resources == nullptr) {
            return nullptr;
        }
        // A resource the store has no path for, such as one made in code, is written as null and
        // therefore reads back as empty.
        const std::string* path = ctx.resources->PathOf(v.get());
        return path != nullptr ? nlohmann::json(*path) : nlohmann::json(nullptr);
    }
};

// The loader is a template argument, so sprites and textures share one implementation and differ
// only in the function called.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> : OpaqueResourceCodec<Sprite, &UiAssets::LoadSprite> {};
template <>
struct FieldCodec<std::shared_ptr<Texture>> : OpaqueResourceCodec<Texture, &UiAssets::LoadTexture> {};

// [left, right, top, bottom]
template <> struct FieldCodec<RectOffset> {
    static std::optional<std::string> Read(const nlohmann::json& j, RectOffset& out, FieldReadContext&) {
        // The whole array is checked before anything is assigned, so a bad element leaves the old
        // offsets intact.
        if (!j.is_array() || j.size() != 4 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number() ||
            !j[3].is_number()) {
            return "expected [left, right, top, bottom]";
        }
        out = RectOffset{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
        return std::nullopt;
    }
    static nlohmann::json Write(const RectOffset& v, FieldWriteContext&) {
        // The order must match the one Read expects, since the numbers carry no names in the file.
        return {v.left, v.right, v.top, v.bottom};
    }
};

template <> struct FieldCodec<PersistentCall> {
    static std::optional<std::string> Read(const nlohmann::json& j, PersistentCall& out,
                                           FieldReadContext& ctx);
    static nlohmann::json Write(const PersistentCall& call, FieldWriteContext& ctx);
};

// In files an event is its list of persistent calls.
template <class... Args> struct FieldCodec<UiEvent<Args...>> {
    static std::optional<std::string> Read(const nlohmann::json& j, UiEvent<Args...>& out,
                                           FieldReadContext& ctx) {
        // Only the persistent calls are touched; listeners added in code survive a read and are
        // never written.
        return FieldCodec<std::vector<PersistentCall>>::Read(j, out.persistentCalls, ctx);
    }
    static nlohmann::json Write(const UiEvent<Args...>& event, FieldWriteContext& ctx) {
        return FieldCodec<std::vector<PersistentCall>>::Write(event.persistentCalls, ctx);
    }
};

} // namespace engine
