#pragma once

#include "engine/io/prefs/PrefValue.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind the preferences: one row per key, written in WAL mode.
class PrefsDatabase {
public:
    using Rows = std::vector<std::pair<std::string, PrefValue>>;

    // One changed key: its new value, or nullptr when it was deleted.
    struct Change {
        std::string_view key;
        const PrefValue* value;
    };

    // Opens or creates the file and reads every stored key. A file that is not a database or is
    // corrupt is moved aside with one warning and a fresh one is made; when no database can be
    // had, one error line is logged and isOpen() is false.
    explicit PrefsDatabase(std::string file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    const std::string& file() const { return file_; }
    // The keys read when opening; the first call takes them.
    Rows TakeLoaded() { return std::move(loaded_); }

    // Applies the changes in one transaction, after erasing every row when clearFirst is set.
    // On failure nothing is applied; the first failure after a success logs one error line.
    bool Commit(bool clearFirst, std::span<const Change> changes);

private:
    // SQLite's result code; the loaded rows are complete only on success.
    int Open();
    void Close();
    bool MoveAside(std::string& aside);
    bool Step(sqlite3_stmt* statement);

    std::string file_;
    std::string lastError_;
    Rows loaded_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    bool failing_ = false;
};

} // namespace engine
