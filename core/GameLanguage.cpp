/*
 * Picks the language suffix for table names. A stored choice is returned exactly as saved; only
 * the device's language goes through the mapping that turns "ChineseSimplified" into "Chinese".
 */
#include "core/GameLanguage.h"

#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"

namespace zereziv {

std::string GameLanguage::Choose() {
    if (engine::PlayerPrefs::HasKey(kPrefKey)) {
        return engine::PlayerPrefs::GetString(kPrefKey);
    }
    return OfSystemLanguage(engine::Application::systemLanguage());
}

std::string GameLanguage::OfSystemLanguage(std::string_view systemLanguage) {
    if (systemLanguage == "ChineseSimplified") {
        return "Chinese";
    }
    return std::string(systemLanguage);
}

} // namespace zereziv
