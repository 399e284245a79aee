#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zereziv::server {

// One prepared statement with bound parameters; every failure throws DbError.
//   Statement select(db, "SELECT gold FROM players WHERE pid = ?");
//   select.Bind(1, pid);
//   while (select.Step()) { use(select.Int(0)); }
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1.
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::span<const std::uint8_t> blob);
    Statement& BindNull(int index);

    // True while a row is ready; false once the statement is done.
    bool Step();
    // Steps to the end; for statements without rows.
    void Run();

    // Columns count from 0.
    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<std::uint8_t> Blob(int column) const;

private:
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace zereziv::server
