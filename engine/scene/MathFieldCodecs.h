/*
 * Converts the math types to and from JSON for component fields. The readers work on local values
 * and assign their out parameter only once everything has been accepted, so a refused value leaves
 * the field as it was. An empty optional means success; otherwise the string says what was
 * expected. Writers use the element order that the readers take, with rotations passing through
 * Euler angles both ways.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/FieldCodec.h"

#include <array>

namespace engine {

// Vectors and colours are written as arrays of numbers: [x, y], [x, y, z], [r, g, b, a].
template <std::size_t N> std::optional<std::string> ReadFloats(const nlohmann::json& j, std::array<float, N>& out) {
    // The length must match exactly: for N = 3, both [1, 2] and [1, 2, 3, 4] are refused.
    if (!j.is_array() || j.size() != N) {
        return "expected an array of " + std::to_string(N) + " numbers";
    }
    for (std::size_t i = 0; i < N; ++i) {
        // Whole numbers pass as well, so [1, 2] reads as 1.0 and 2.0. A bad element leaves the
        // earlier ones already stored in out, which is why callers pass a local array.
        if (!j[i].is_number()) {
            return "expected an array of " + std::to_string(N) + " numbers";
        }
        out[i] = j[i].get<float>();
    }
    return std::nullopt;
}

template <> struct FieldCodec<Vector2> {
    static std::optional<std::string> Read(const nlohmann::json& j, Vector2& out, FieldReadContext&) {
        std::array<float, 2> v{};
        auto error = ReadFloats(j, v);
        if (!error) {
            out = Vector2{v[0], v[1]};
        }
        return error;
    }
    // A braced list of plain numbers becomes a JSON array; nlohmann makes an object only from
    // pairs that start with a string.
    static nlohmann::json Write(const Vector2& v, FieldWriteContext&) { return {v.x, v.y}; }
};

template <> struct FieldCodec<Vector3> {
    static std::optional<std::string> Read(const nlohmann::json& j, Vector3& out, FieldReadContext&) {
        std::array<float, 3> v{};
        auto error = ReadFloats(j, v);
        if (!error) {
            out = Vector3{v[0], v[1], v[2]};
        }
        return error;
    }
    static nlohmann::json Write(const Vector3& v, FieldWriteContext&) { return {v.x, v.y, v.z}; }
};

template <> struct FieldCodec<Vector4> {
    static std::optional<std::string> Read(const nlohmann::json& j, Vector4& out, FieldReadContext&) {
        std::array<float, 4> v{};
        auto error = ReadFloats(j, v);
        if (!error) {
            out = Vector4{v[0], v[1], v[2], v[3]};
        }
        return error;
    }
    static nlohmann::json Write(const Vector4& v, FieldWriteContext&) { return {v.x, v.y, v.z, v.w}; }
};

// A rotation is written as Euler angles in degrees.
template <> struct FieldCodec<Quaternion> {
    static std::optional<std::string> Read(const nlohmann::json& j, Quaternion& out, FieldReadContext& ctx) {
        Vector3 euler;
        // Shares the Vector3 reader, so a wrong shape is reported as a missing array of 3 numbers.
        auto error = FieldCodec<Vector3>::Read(j, euler, ctx);
        if (!error) {
            out = Quaternion::Euler(euler);
        }
        return error;
    }
    // The angles are worked out from the quaternion, so they may differ from those once read and
    // still describe the same rotation.
    static nlohmann::json Write(const Quaternion& q, FieldWriteContext& ctx) {
        return FieldCodec<Vector3>::Write(q.eulerAngles(), ctx);
    }
};

template <> struct FieldCodec<Color> {
    // Alpha is required: [1, 0, 0] is an error. Values are not clamped here.
    static std::optional<std::string> Read(const nlohmann::json& j, Color& out, FieldReadContext&) {
        std::array<float, 4> v{};
        auto error = ReadFloats(j, v);
        if (!error) {
            out = Color{v[0], v[1], v[2], v[3]};
        }
        return error;
    }
    static nlohmann::json Write(const Color& c, FieldWriteContext&) { return {c.r, c.g, c.b, c.a}; }
};

// [x, y, width, height]
template <> struct FieldCodec<Rect> {
    static std::optional<std::string> Read(const nlohmann::json& j, Rect& out, FieldReadContext&) {
        std::array<float, 4> v{};
        auto error = ReadFloats(j, v);
        if (!error) {
            // The last two numbers are a size, not a corner: [10, 20, 30, 40] reaches from x 10 to
            // x 40.
            out = Rect{v[0], v[1], v[2], v[3]};
        }
        return error;
    }
    static nlohmann::json Write(const Rect& r, FieldWriteContext&) { return {r.x, r.y, r.width, r.height}; }
};

// [[time, value, inTangent, outTangent], ...]
template <> struct FieldCodec<AnimationCurve> {
    static std::optional<std::string> Read(const nlohmann::json& j, AnimationCurve& out, FieldReadContext&) {
        if (!j.is_array()) {
            return "expected an array of [time, value, inTangent, outTangent] keys";
        }
        // Keys are gathered apart from out, so a bad key in the middle leaves the old curve whole.
        // An empty array is accepted as a curve without keys.
        std::vector<Keyframe> keys;
        for (const auto& key : j) {
            std::array<float, 4> v{};
            if (auto error = ReadFloats(key, v)) {
                // A key such as [0, 1] gives "curve key: expected an array of 4 numbers".
                return "curve key: " + *error;
            }
            keys.push_back(Keyframe(v[0], v[1], v[2], v[3]));
        }
        out = AnimationCurve(std::move(keys));
        return std::nullopt;
    }
    static nlohmann::json Write(const AnimationCurve& curve, FieldWriteContext&) {
        // Starts as an array rather than null, so that a curve without keys is written as [],
        // which Read accepts.
        auto keys = nlohmann::json::array();
        for (const auto& k : curve.keys()) {
            keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        }
        return keys;
    }
};

} // namespace engine
