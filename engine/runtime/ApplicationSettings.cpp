#include "engine/runtime/ApplicationSettings.h"

#include <array>
#include <utility>

namespace engine {

std::string LanguageOfLocale(const std::string& locale) {
    static const std::array<std::pair<const char*, const char*>, 16> table{{
        {"zh_CN", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"}, {"zh", "Chinese"}, {"en", "English"}, {"fr", "French"},
        {"de", "German"}, {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"it", "Italian"}, {"th", "Thai"}, {"vi", "Vietnamese"},
    }};
    for (const auto& [prefix, language] : table) {
        if (locale.rfind(prefix, 0) == 0) {
            return language;
        }
    }
    return "English";
}

} // namespace engine
