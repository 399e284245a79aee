#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zereziv::server {

// A game reply: `code` first, then `data` when the reply has any. Every outcome of the game, success
// or refusal, travels as HTTP 200 with this body; a refusal is the code alone.
class Envelope {
public:
    static Envelope Code(std::int32_t code) { return Envelope(code, std::nullopt); }
    // Success without data: {"code":0}.
    static Envelope Done() { return Envelope(0, std::nullopt); }
    // Success with data written from a record (an object in field order) or a list (an array).
    template <class T> static Envelope Ok(const T& data) {
        return Envelope(0, engine::json::ToJsonValue(data));
    }

    std::int32_t code() const { return code_; }
    std::string Text() const;

private:
    Envelope(std::int32_t code, std::optional<nlohmann::ordered_json> data)
        : code_(code), data_(std::move(data)) {}

    std::int32_t code_;
    std::optional<nlohmann::ordered_json> data_;
};

} // namespace zereziv::server
