/*
 * Fills gaps in the application settings: the game's identity from a JSON file and the language
 * name from a locale string. The Runtime constructor calls both while it sets itself up.
 */
#include "engine/runtime/ApplicationSettings.h"

#include "engine/core/Debug.h"
#include "engine/io/files/File.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {

void ReadApplicationFile(ApplicationSettings& settings, const std::filesystem::path& resourceRoot) {
    const std::filesystem::path file = resourceRoot / "Settings" / "application.json";
    if (!std::filesystem::exists(file)) {
        return;
    }
    const auto text = File::ReadAllText(file.string());
    // Parsing with exceptions off yields a discarded value for malformed text, and text that could
    // not be read becomes a JSON null. Neither is an object, so both end in the error below.
    const auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        Debug::LogError(file.string() + ": expected {\"productName\": ..., \"version\": ..., \"identifier\": ...}");
        return;
    }
    for (auto [key, field] : {std::pair{"productName", &settings.productName}, std::pair{"version", &settings.version},
                              std::pair{"identifier", &settings.identifier}}) {
        // A value set by the caller wins over the file. An absent key or a non-string value, such
        // as a version of 2, leaves the field empty without an error line.
        if (const auto found = document.find(key); field->empty() && found != document.end() && found->is_string()) {
            *field = found->get<std::string>();
        }
    }
}

std::string LanguageOfLocale(const std::string& locale) {
    static const std::array<std::pair<const char*, const char*>, 16> table{{
        {"zh_CN", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"}, {"zh", "Chinese"}, {"en", "English"}, {"fr", "French"},
        {"de", "German"}, {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"it", "Italian"}, {"th", "Thai"}, {"vi", "Vietnamese"},
    }};
    // The first matching prefix wins, so the regional entries must stand before plain "zh".
    // "zh_TW.UTF-8" gives ChineseTraditional, "zh_MO" falls through to Chinese, and "C" or an
    // empty locale matches nothing.
    for (const auto& [prefix, language] : table) {
        if (locale.rfind(prefix, 0) == 0) {
            return language;
        }
    }
    return "English";
}

} // namespace engine
