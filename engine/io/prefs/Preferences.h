#pragma once

#include "engine/io/prefs/PrefValue.h"
#include "engine/io/prefs/PrefsDatabase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class DataFolders;

// The stored preferences: typed values by key, kept in memory and written to SQLite. Reads and
// writes touch memory only; the keys changed since the last commit reach the file together, in
// one transaction, at EndOfFrame() or Save().
class Preferences {
public:
    static constexpr std::string_view FileName = "prefs.sqlite3";

    // The store in <data>/prefs.sqlite3.
    explicit Preferences(const DataFolders& folders);
    explicit Preferences(std::string databaseFile);
    // Commits what is still pending.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A missing key, or one holding another kind, gives the default; nothing is written.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A set replaces the key's value and its kind.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Erases every key and commits at once.
    void DeleteAll();

    // Commits the pending changes now.
    void Save();
    // The frame's last phase: commits when anything changed since the last commit.
    void EndOfFrame();

    bool HasUncommittedChanges() const { return clearPending_ || !dirty_.empty(); }
    const std::string& databaseFile() const { return database_.file(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    void Set(std::string_view key, PrefValue value);
    void MarkChanged(std::string_view key);
    void Commit();

    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;
    bool clearPending_ = false;
    PrefsDatabase database_;
};

} // namespace engine
