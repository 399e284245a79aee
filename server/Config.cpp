#include "server/Config.h"

#include "server/StartupError.h"

#include "engine/io/json/JsonReader.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

namespace zereziv::server {

namespace {

using nlohmann::ordered_json;

struct IntKey {
    std::int32_t Config::*member;
    std::int32_t lowest;
};
struct LongKey {
    std::int64_t Config::*member;
    std::int64_t lowest;
    std::int64_t highest;
};
struct TextKey {
    std::string Config::*member;
};

struct Key {
    const char* name;
    std::variant<IntKey, LongKey, TextKey> target;
};

constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

const Key kKeys[] = {
    {"start_gold", IntKey{&Config::startGold, 0}},
    {"start_diamond", IntKey{&Config::startDiamond, 0}},
    {"start_ticket", IntKey{&Config::startTicket, 0}},
    {"video_cap", IntKey{&Config::videoCap, 0}},
    {"free_likes", IntKey{&Config::freeLikes, 0}},
    {"notice", TextKey{&Config::notice}},
    {"day_offset_s", LongKey{&Config::dayOffsetS, -86399, 86399}},
    {"token_idle_ttl_s", LongKey{&Config::tokenIdleTtlS, 1, kLongMax / 4}},
    {"token_max_ttl_s", LongKey{&Config::tokenMaxTtlS, 1, kLongMax / 4}},
    {"token_grace_s", LongKey{&Config::tokenGraceS, 0, kLongMax / 4}},
};

[[noreturn]] void Refuse(std::string_view key, std::string_view rule) {
    throw StartupError(fmt::format("server config: \"{}\" {}", key, rule));
}

// The client unescapes the notice itself; any other backslash sequence would reach the player raw.
bool EscapesAreKnown(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            continue;
        }
        if (i + 1 == text.size()) {
            return false;
        }
        char next = text[i + 1];
        if (next != 'n' && next != 't' && next != 'r' && next != '\\') {
            return false;
        }
        ++i;
    }
    return true;
}

bool ReadInRange(const ordered_json& value, std::int64_t lowest, std::int64_t highest, std::int64_t& number) {
    // The reader bounds a number without a sign only from above, so the lower bound is checked here.
    return engine::json::ReadSigned(value, lowest, highest, number) && number >= lowest;
}

void Apply(Config& config, const Key& key, const ordered_json& value) {
    std::visit(
        [&](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, TextKey>) {
                if (!value.is_string()) {
                    Refuse(key.name, "must be a string");
                }
                config.*target.member = value.get<std::string>();
            } else if constexpr (std::is_same_v<Target, IntKey>) {
                std::int64_t number = 0;
                if (!ReadInRange(value, target.lowest, std::numeric_limits<std::int32_t>::max(), number)) {
                    Refuse(key.name, fmt::format("must be an integer from {} to {}", target.lowest,
                                                 std::numeric_limits<std::int32_t>::max()));
                }
                config.*target.member = static_cast<std::int32_t>(number);
            } else {
                std::int64_t number = 0;
                if (!ReadInRange(value, target.lowest, target.highest, number)) {
                    Refuse(key.name,
                           fmt::format("must be an integer from {} to {}", target.lowest, target.highest));
                }
                config.*target.member = number;
            }
        },
        key.target);
}

} // namespace

Config Config::FromText(std::string_view text) {
    ordered_json tree;
    std::string error;
    if (!engine::json::ParseText(text, tree, error)) {
        throw StartupError("server config: " + error);
    }
    if (!tree.is_object()) {
        throw StartupError("server config: expected a JSON object");
    }
    Config config;
    for (const auto& [name, value] : tree.items()) {
        const Key* key = nullptr;
        for (const auto& candidate : kKeys) {
            if (name == candidate.name) {
                key = &candidate;
            }
        }
        if (key == nullptr) {
            Refuse(name, "is not a setting of this server");
        }
        Apply(config, *key, value);
    }
    if (!EscapesAreKnown(config.notice)) {
        Refuse("notice", "may hold a backslash only in \\n, \\t, \\r and \\\\");
    }
    return config;
}

Config Config::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw StartupError("server config: cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

} // namespace zereziv::server
