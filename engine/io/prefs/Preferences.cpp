/*
 * Serves typed values from a map that is filled once from the database. Sets and deletes change
 * the map at once and note the key in dirty_; Commit then looks up what each noted key holds at
 * that moment. Many sets of one key between two commits therefore cost one row. A pending wipe is
 * kept apart in clearPending_ and is applied before the noted keys.
 */
#include "engine/io/prefs/Preferences.h"

#include "engine/io/files/DataFolders.h"
#include "engine/io/prefs/PlayerPrefs.h"

#include <bit>
#include <vector>

namespace engine {
namespace {

// Floats compare by their bits: a NaN set again is no change, and 0.0 differs from -0.0.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (const auto* x = std::get_if<float>(&a)) {
        const auto* y = std::get_if<float>(&b);
        return y != nullptr && std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    }
    // Variants of different kinds are never equal, so replacing the int 1 with the string "1"
    // counts as a change.
    return a == b;
}

} // namespace

Preferences::Preferences(const DataFolders& folders)
    : Preferences(folders.persistentDataPath() + "/" + std::string(FileName)) {}

Preferences::Preferences(std::string databaseFile) : database_(std::move(databaseFile)) {
    // The loaded values go straight into the map and are not marked as changed, so opening a store
    // leaves nothing to commit.
    for (auto& [key, value] : database_.TakeLoaded()) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }
}

Preferences::~Preferences() {
    // Unbound first, so that PlayerPrefs no longer reaches a store that is going away. The commit
    // runs in the destructor's body, while database_ is still alive.
    PlayerPrefs::Unbind(*this);
    Commit();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    // get_if gives nullptr for another kind, so a key set as the float 2.0 is not converted and
    // reads here as the default.
    const auto* value = it != values_.end() ? std::get_if<std::int32_t>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value != nullptr ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, PrefValue(value));
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, PrefValue(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, PrefValue(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        // The key is now in dirty_ but not in values_, which is how Commit recognises a deletion.
        MarkChanged(key);
    }
}

void Preferences::DeleteAll() {
    values_.clear();
    // Keys noted earlier are covered by the wipe. If this commit fails, keys set later are noted
    // again and written after the wipe, in the same transaction.
    dirty_.clear();
    clearPending_ = true;
    Commit();
}

void Preferences::Save() {
    Commit();
}

void Preferences::EndOfFrame() {
    Commit();
}

void Preferences::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (SameValue(it->second, value)) {
        // An equal value is not marked, so code that sets the same value every frame causes no
        // commits.
        return;
    } else {
        it->second = std::move(value);
    }
    MarkChanged(key);
}

void Preferences::MarkChanged(std::string_view key) {
    // Looked up by view first, so that a key already pending costs no new string.
    if (dirty_.find(key) == dirty_.end()) {
        dirty_.emplace(key);
    }
}

void Preferences::Commit() {
    if (!HasUncommittedChanges()) {
        return;
    }
    if (!database_.isOpen()) {
        // Nowhere to keep them: the session runs on memory alone.
        dirty_.clear();
        clearPending_ = false;
        return;
    }
    std::vector<PrefsDatabase::Change> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        // The change borrows the key from dirty_ and the value from values_, so neither container
        // may be altered until the database's Commit returns. A key set and then deleted since the
        // last commit goes out as nullptr.
        changes.push_back({key, it != values_.end() ? &it->second : nullptr});
    }
    // A failed commit keeps everything pending for the next frame.
    if (database_.Commit(clearPending_, changes)) {
        dirty_.clear();
        clearPending_ = false;
    }
}

} // namespace engine
