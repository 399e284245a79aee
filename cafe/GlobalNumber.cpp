/*
 * Looks up a key in the global table and reads its first parameter as a whole number. A missing
 * key or unreadable text gives a warning and 0, so callers cannot tell these from a real 0.
 */
#include "cafe/GlobalNumber.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"

#include <charconv>
#include <string>

namespace zereziv::cafe {

std::int32_t GlobalNumber(std::string_view key) {
    const auto& globals = DataManager::Instance()->globalDic;
    const auto found = globals.find(std::string(key));
    if (found == globals.end()) {
        engine::Debug::LogWarning("Cafe: the global table has no \"" + std::string(key) + "\"; 0 is taken");
        return 0;
    }
    const std::string& text = found->second.param1;
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and is refused, as is a number too
    // large for 32 bits.
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        engine::Debug::LogWarning("Cafe: the global \"" + std::string(key) + "\" is not a whole number; 0 is taken");
        return 0;
    }
    return value;
}

} // namespace zereziv::cafe
