/*
 * Looks up two suit ids in the table of globals at the first request and keeps the answers, so
 * later changes to the table go unnoticed.
 */
#include "features/shop/ShopGlobals.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"

#include <charconv>
#include <cstdint>

namespace zereziv {

std::optional<int> ShopGlobals::RateSuit() {
    // The outer optional means "not read yet", the inner one "read, but no usable value". A failed
    // read is therefore kept as well, and the table must be loaded before the first call.
    if (!rateSuit_) {
        rateSuit_ = Read("commentGet");
    }
    return *rateSuit_;
}

std::optional<int> ShopGlobals::GuildSuit() {
    if (!guildSuit_) {
        guildSuit_ = Read("guildsuitid");
    }
    return *guildSuit_;
}

std::optional<int> ShopGlobals::Read(const std::string& key) {
    const auto& globals = DataManager::Instance()->globalDic;
    const auto found = globals.find(key);
    if (found == globals.end()) {
        engine::Debug::LogWarning("ShopGlobals: no global \"" + key + "\"; no suit is taken for it");
        return std::nullopt;
    }
    const std::string& text = found->second.param1;
    std::int16_t value = 0;
    // The whole text must be a number that fits 16 bits: "120" gives 120, while "12a", " 12" and
    // "40000" give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("ShopGlobals: the global \"" + key + "\" is \"" + text +
                                  "\", not a suit id; no suit is taken for it");
        return std::nullopt;
    }
    return value;
}

} // namespace zereziv
