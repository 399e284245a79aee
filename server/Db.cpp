#include "server/Db.h"

#include "server/DbError.h"
#include "server/Schema.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <string>
#include <utility>

namespace zereziv::server {

Db Db::Open(const std::string& file) {
    sqlite3* handle = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the error text belongs to it,
        // so the text is copied before the close. Closing null does nothing.
        std::string reason = handle != nullptr ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        throw DbError(fmt::format("cannot open database {}: {}", file, reason));
    }
    Db db(handle);
    db.Exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL loses nothing committed when the process dies; only a power cut can.
    db.Exec("PRAGMA synchronous=NORMAL");
    db.Exec("PRAGMA foreign_keys=ON");
    db.Exec("PRAGMA busy_timeout=5000");
    db.Migrate();
    return db;
}

Db::Db(sqlite3* db) : db_(db), mutex_(std::make_unique<std::mutex>()) {}

// The source is left with a null handle, which its destructor can close harmlessly, and without a
// mutex, so it must not run Transact again.
Db::Db(Db&& other) noexcept : db_(std::exchange(other.db_, nullptr)), mutex_(std::move(other.mutex_)) {}

Db& Db::operator=(Db&& other) noexcept {
    if (this != &other) {
        sqlite3_close(db_);
        db_ = std::exchange(other.db_, nullptr);
        mutex_ = std::move(other.mutex_);
    }
    return *this;
}

Db::~Db() {
    sqlite3_close(db_);
}

void Db::Exec(std::string_view sql) {
    std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string reason = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw DbError("SQLite: " + reason);
    }
}

void Db::RollBack() noexcept {
    // SQLite rolls back by itself after some errors, and a second ROLLBACK would then fail;
    // autocommit is off only while a transaction is still open.
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int Db::SchemaVersion() {
    // A new database has no meta table, and preparing a query on it would fail; version 0 makes
    // every migration run.
    auto table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    if (!table.Step()) {
        return 0;
    }
    auto version = Prepare("SELECT value FROM meta WHERE key = 'schema_version'");
    return version.Step() ? std::stoi(version.Text(0)) : 0;
}

void Db::Migrate() {
    auto migrations = Schema::Migrations();
    Transact([&] {
        int version = SchemaVersion();
        if (version > static_cast<int>(migrations.size())) {
            throw DbError(fmt::format("the database has schema version {}; this server knows up to {}",
                                      version, migrations.size()));
        }
        // The version is the number of steps already applied: at version 2 of 5, the steps with
        // index 2, 3 and 4 run.
        for (auto step = static_cast<std::size_t>(version); step < migrations.size(); ++step) {
            Exec(migrations[step]);
        }
        auto store = Prepare("INSERT INTO meta(key, value) VALUES('schema_version', ?) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        store.Bind(1, std::to_string(migrations.size()));
        store.Run();
    });
}

std::string Db::Check() {
    std::string outcome;
    auto integrity = Prepare("PRAGMA integrity_check");
    while (integrity.Step()) {
        outcome += outcome.empty() ? integrity.Text(0) : "; " + integrity.Text(0);
    }
    auto keys = Prepare("PRAGMA foreign_key_check");
    while (keys.Step()) {
        // These lines follow the integrity result, so a broken key reads "ok; foreign key broken
        // in cafe row 3"; only the whole text "ok" means success.
        outcome += fmt::format("; foreign key broken in {} row {}", keys.Text(0), keys.Int(1));
    }
    return outcome;
}

} // namespace zereziv::server
