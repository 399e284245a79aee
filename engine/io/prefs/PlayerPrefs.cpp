/*
 * Forwards static calls to one bound store, kept in a pointer that all of them share. The gets,
 * sets and other store operations fetch it through Store(), which logs when nothing is bound. They
 * then fall back to the default, to false or to doing nothing, so a caller need not check for a
 * store first.
 */
#include "engine/io/prefs/PlayerPrefs.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/Preferences.h"

namespace engine {
namespace {

// Not owned: the store must outlive its binding, which the Preferences destructor sees to by
// calling Unbind.
Preferences* current = nullptr;

Preferences* Store() {
    if (current == nullptr) {
        Debug::LogError("PlayerPrefs: no preference store is bound");
    }
    return current;
}

} // namespace

void PlayerPrefs::Bind(Preferences& store) {
    // A second Bind replaces the first store without a message.
    current = &store;
}

void PlayerPrefs::Unbind(const Preferences& store) {
    // If A is bound and then B, destroying A leaves B bound, because the addresses differ.
    if (current == &store) {
        current = nullptr;
    }
}

Preferences* PlayerPrefs::Current() {
    // Read directly rather than through Store(), so that asking whether a store is bound logs
    // nothing.
    return current;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    Preferences* store = Store();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Preferences* store = Store();
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Preferences* store = Store();
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    if (Preferences* store = Store()) {
        store->SetInt(key, value);
    }
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (Preferences* store = Store()) {
        store->SetFloat(key, value);
    }
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (Preferences* store = Store()) {
        store->SetString(key, value);
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Preferences* store = Store();
    // An unbound store looks the same as a missing key here, apart from the logged line.
    return store != nullptr && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (Preferences* store = Store()) {
        store->DeleteKey(key);
    }
}

void PlayerPrefs::DeleteAll() {
    if (Preferences* store = Store()) {
        store->DeleteAll();
    }
}

void PlayerPrefs::Save() {
    if (Preferences* store = Store()) {
        store->Save();
    }
}

} // namespace engine
