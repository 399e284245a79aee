/*
 * Loads the preferences table into memory and writes changes back through SQLite. The constructor
 * opens the file, reads every row and prepares the two statements that later commits reuse. A
 * damaged file is moved aside and opening is tried once more; if no database can be had, db_ stays
 * null and Commit returns false. Open and MoveAside leave their reason in lastError_, which the
 * constructor puts into its log lines.
 */
#include "engine/io/prefs/PrefsDatabase.h"

#include "engine/core/Debug.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

// The kind column; floats are kept as their 32 bits so that every value, NaN included, comes back unchanged.
enum Kind : int { IntKind = 1, FloatKind = 2, StringKind = 3 };

bool IsDamage(int result) {
    // An extended result code keeps its primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is asked for before its size, so that the size counts the bytes of the UTF-8 form.
    // Building the string by size keeps any zero bytes inside it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    // The link itself is examined, not its target, so a dangling link still counts as a name in
    // use.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

} // namespace

PrefsDatabase::PrefsDatabase(std::string file) : file_(std::move(file)) {
    int result = Open();
    if (IsDamage(result)) {
        // Copied now, because MoveAside may overwrite lastError_ with its own reason. Close then
        // lets go of the file before it is renamed.
        const std::string reason = lastError_;
        Close();
        loaded_.clear();
        std::string aside;
        if (!MoveAside(aside)) {
            Debug::LogError(fmt::format("Preferences: '{}' is damaged ({}) and cannot be moved to '{}': {}; "
                                        "preferences will not be kept",
                                        file_, reason, aside, lastError_));
            // Close has already set db_ to null, so the object reports that it is not open.
            return;
        }
        Debug::LogWarning(
            fmt::format("Preferences: '{}' is damaged ({}); moved it to '{}' and started on defaults", file_,
                        reason, aside));
        // The result falls through to the check below, so a second failure of any kind ends in the
        // error line and not in another move.
        result = Open();
    }
    if (result != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and a later step may have
        // failed with one open, so it has to be closed here.
        Close();
        loaded_.clear();
        Debug::LogError(fmt::format("Preferences: cannot open '{}': {}; preferences will not be kept", file_,
                                    lastError_));
    }
}

PrefsDatabase::~PrefsDatabase() {
    Close();
}

int PrefsDatabase::Open() {
    loaded_.clear();
    auto fail = [this](int result) {
        // The connection's message is more exact, but it must be read before Close; without a
        // connection only the general text for the code is available.
        lastError_ = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        return result;
    };
    int result = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        return fail(result);
    }
    // WAL with NORMAL sync: a commit survives the process being killed, and a frame's commit
    // costs no fsync.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS prefs("
          "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID"}) {
        result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) {
            return fail(result);
        }
    }
    sqlite3_stmt* select = nullptr;
    result = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select, nullptr);
    if (result != SQLITE_OK) {
        return fail(result);
    }
    // Inside the switch, continue goes on to the next row, while break leaves only the switch and
    // reaches the unknown-kind exit below.
    while ((result = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        switch (sqlite3_column_int(select, 1)) {
        case IntKind:
            loaded_.emplace_back(std::move(key), PrefValue(std::int32_t{sqlite3_column_int(select, 2)}));
            continue;
        case FloatKind:
            // Read as 64 bits because a stored pattern can exceed the int range: -1.0f is
            // 0xBF800000, stored as 3212836864, and the cast to 32 bits gives the same pattern
            // back.
            loaded_.emplace_back(
                std::move(key),
                PrefValue(std::bit_cast<float>(static_cast<std::uint32_t>(sqlite3_column_int64(select, 2)))));
            continue;
        case StringKind:
            loaded_.emplace_back(std::move(key), PrefValue(ColumnText(select, 2)));
            continue;
        default:
            break;
        }
        sqlite3_finalize(select);
        lastError_ = fmt::format("key '{}' has an unknown kind", key);
        // Reported as corruption, so that the constructor moves such a file aside as it does a
        // damaged one.
        return SQLITE_CORRUPT;
    }
    if (result != SQLITE_DONE) {
        // The message is recorded before the statement is finalized, while it still describes the
        // failed step.
        fail(result);
        sqlite3_finalize(select);
        return result;
    }
    sqlite3_finalize(select);
    result = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                                &upsert_, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr);
    }
    return result == SQLITE_OK ? SQLITE_OK : fail(result);
}

void PrefsDatabase::Close() {
    // The statements go first, because sqlite3_close refuses a connection that still has
    // unfinalized ones. Each of these calls accepts null, so Close also works after a partly
    // completed Open and when called twice.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
    upsert_ = nullptr;
    erase_ = nullptr;
    db_ = nullptr;
}

bool PrefsDatabase::MoveAside(std::string& aside) {
    for (int n = 1;; ++n) {
        aside = fmt::format("{}.damaged-{}", file_, n);
        // Takes the first free number: with "prefs.sqlite3.damaged-1" in use, the file becomes
        // "prefs.sqlite3.damaged-2". The log's name must be free too, or the rename below could
        // replace an older log.
        if (!Exists(aside) && !Exists(aside + "-wal")) {
            break;
        }
    }
    if (std::rename(file_.c_str(), aside.c_str()) != 0) {
        lastError_ = std::strerror(errno);
        return false;
    }
    // A log left beside the damaged file belongs to it; replayed into a fresh file it would
    // bring back pages of the old one.
    if (Exists(file_ + "-wal")) {
        std::rename((file_ + "-wal").c_str(), (aside + "-wal").c_str());
    }
    // The -shm file is only an index over the log, which SQLite can rebuild, so it is not kept.
    std::remove((file_ + "-shm").c_str());
    return true;
}

bool PrefsDatabase::Step(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    // The reset makes the statement ready for the next change. It does not clear the bound values,
    // so each change has to bind every parameter its statement uses.
    sqlite3_reset(statement);
    return done;
}

bool PrefsDatabase::Commit(bool clearFirst, std::span<const Change> changes) {
    if (db_ == nullptr) {
        return false;
    }
    bool ok = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok && clearFirst) {
        ok = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    for (const Change& change : changes) {
        if (!ok) {
            break;
        }
        sqlite3_stmt* statement = change.value != nullptr ? upsert_ : erase_;
        // SQLITE_STATIC makes no copy: the key's bytes, and a string value's below, must stay in
        // place until the step has run. The size is passed because a view need not end in a zero.
        sqlite3_bind_text64(statement, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (change.value != nullptr) {
            if (const auto* i = std::get_if<std::int32_t>(change.value)) {
                sqlite3_bind_int(statement, 2, IntKind);
                sqlite3_bind_int(statement, 3, *i);
            } else if (const auto* f = std::get_if<float>(change.value)) {
                sqlite3_bind_int(statement, 2, FloatKind);
                sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*f));
            } else {
                const auto& s = std::get<std::string>(*change.value);
                sqlite3_bind_int(statement, 2, StringKind);
                sqlite3_bind_text64(statement, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        ok = Step(statement);
    }
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        failing_ = false;
        return true;
    }
    // Copied before the rollback, which would replace the connection's message. If BEGIN itself
    // failed, the rollback has nothing to undo and its result does not matter.
    const std::string reason = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Preferences keeps its changes after a failure and tries again at the end of each frame, so
    // without this flag a full disk would log a line every frame.
    if (!failing_) {
        Debug::LogError(fmt::format("Preferences: cannot save to '{}': {}", file_, reason));
    }
    failing_ = true;
    return false;
}

} // namespace engine
