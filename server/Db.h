#pragma once

#include "server/Statement.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;

namespace zereziv::server {

// The server's SQLite database. All work of one request runs in one Transact call: under one
// process-wide lock, inside one BEGIN IMMEDIATE transaction that is committed before the reply
// leaves, or rolled back when the work throws.
class Db {
public:
    // ":memory:" or a file path. Applies the pragmas and every schema migration the database lacks;
    // throws DbError, also for a database written by a newer server.
    static Db Open(const std::string& file);

    Db(Db&& other) noexcept;
    Db& operator=(Db&& other) noexcept;
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    template <class F> std::invoke_result_t<F&> Transact(F&& work) {
        std::lock_guard lock(*mutex_);
        Exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                work();
                Exec("COMMIT");
            } else {
                auto result = work();
                Exec("COMMIT");
                return result;
            }
        } catch (...) {
            RollBack();
            throw;
        }
    }

    // For use inside Transact (or before the server starts).
    void Exec(std::string_view sql);
    Statement Prepare(std::string_view sql) const { return Statement(db_, sql); }

    int SchemaVersion();
    // SQLite's integrity check and the foreign-key check; "ok" when both pass.
    std::string Check();

private:
    explicit Db(sqlite3* db);
    void Migrate();
    void RollBack() noexcept;

    sqlite3* db_ = nullptr;
    std::unique_ptr<std::mutex> mutex_;
};

} // namespace zereziv::server
