/*
 * Reads the two advert keys from a JSON resource and passes on only those of the right form. The
 * text is first parsed into a private record, then each field is checked and copied by itself, so
 * one bad key does not cost the other. A caller learns of a bad file or key by testing for empty
 * strings.
 */
#include "bridges/AdvertSettings.h"

#include "engine/core/Debug.h"
#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zereziv {
namespace {

struct AdvertSettingsFile {
    std::string applicationKey;
    std::string networkApplicationId;
};
ZZ_JSON_RECORD(AdvertSettingsFile, applicationKey, networkApplicationId)

bool IsApplicationKey(const std::string& text) {
    // Takes upper and lower case: "00ff00FF" passes, while 7 digits or a "g" fail.
    return text.size() == 8 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsNumericId(const std::string& text) {
    // The empty check is needed because all_of is true for an empty text. "12" passes, "-1" and
    // "1.5" fail.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

AdvertSettings AdvertSettings::Read() {
    AdvertSettings settings;
    engine::World* world = engine::World::CurrentOrNull();
    // Having no current world is handled like a missing file.
    auto file = world != nullptr ? world->resources().Load<engine::TextAsset>(SettingsFile) : nullptr;
    if (!file) {
        engine::Debug::LogError(fmt::format("{}: missing; adverts are not set up", SettingsFile));
        return settings;
    }
    auto read = engine::json::FromJson<AdvertSettingsFile>(file->text());
    if (!read) {
        engine::Debug::LogError(fmt::format("{}: {}", SettingsFile, read.Error()));
        return settings;
    }
    if (IsApplicationKey(read.Value().applicationKey)) {
        settings.applicationKey = read.Value().applicationKey;
    } else {
        engine::Debug::LogError(
            fmt::format("{}: \"applicationKey\" must be 8 hexadecimal digits", SettingsFile));
    }
    if (IsNumericId(read.Value().networkApplicationId)) {
        settings.networkApplicationId = read.Value().networkApplicationId;
    } else {
        engine::Debug::LogError(
            fmt::format("{}: \"networkApplicationId\" must be a whole number", SettingsFile));
    }
    return settings;
}

} // namespace zereziv
