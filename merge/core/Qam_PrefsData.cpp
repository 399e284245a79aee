/*
 * Forwards typed reads and writes to the static PlayerPrefs store and keeps no state of its own,
 * so a value written here is visible to code that reads PlayerPrefs directly under the same key.
 * Big integers share the string slot: SetBigInt writes their text and GetBigInt parses it back.
 */
#include "merge/core/Qam_PrefsData.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"

namespace zereziv {

void Qam_PrefsData::SetInt(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}

int Qam_PrefsData::GetInt(std::string_view key, int defaultValue) const {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void Qam_PrefsData::SetFloat(std::string_view key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}

float Qam_PrefsData::GetFloat(std::string_view key, float defaultValue) const {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

void Qam_PrefsData::SetString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

std::string Qam_PrefsData::GetString(std::string_view key, std::string_view defaultValue) const {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void Qam_PrefsData::SetBigInt(std::string_view key, const engine::BigInteger& value) {
    engine::PlayerPrefs::SetString(key, value.ToString());
}

engine::BigInteger Qam_PrefsData::GetBigInt(std::string_view key, std::string_view defaultValue) const {
    const std::string text = engine::PlayerPrefs::GetString(key, defaultValue);
    // An absent key yields the default text, which goes through this same parse, so a default that
    // does not parse is logged too.
    if (const auto value = engine::BigInteger::TryParse(text)) {
        return *value;
    }
    engine::Debug::LogWarning("Qam_PrefsData: \"" + std::string(key) + "\" holds \"" + text +
                              "\", not a whole number; read as " + std::string(defaultValue));
    // The default is text and may fail as well; a default-constructed BigInteger then stands in,
    // so the caller gets a number either way.
    return engine::BigInteger::TryParse(defaultValue).value_or(engine::BigInteger());
}

void Qam_PrefsData::Delete(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(key);
}

} // namespace zereziv
