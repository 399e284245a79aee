/*
 * Carries one SQLite statement from prepare to finalize. The constructor compiles the SQL, the
 * Bind calls fill its parameters, and Step moves to the next row, from which the column readers
 * copy their values. Errors in preparing, binding and stepping end in Fail, which throws with the
 * connection's latest message.
 */
#include "server/Statement.h"

#include "server/DbError.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace zereziv::server {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The byte length is passed, so the view needs no terminating zero. On an error SQLite leaves
    // the handle null, so throwing from the constructor leaks nothing.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
        SQLITE_OK) {
        Fail(sql);
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before Step.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::span<const std::uint8_t> blob) {
    if (sqlite3_bind_blob(statement_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        Fail("bind");
    }
    return *this;
}

bool Statement::Step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Fail(sqlite3_sql(statement_));
}

void Statement::Run() {
    while (Step()) {
    }
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size: the fetch may convert the value, and the byte count
    // then fits the converted text.
    const auto* text = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
    int size = sqlite3_column_bytes(statement_, column);
    // SQLite gives a null pointer for NULL and for an empty blob alike; IsNull tells them apart.
    return bytes == nullptr ? std::vector<std::uint8_t>() : std::vector<std::uint8_t>(bytes, bytes + size);
}

void Statement::Fail(std::string_view what) const {
    throw DbError(fmt::format("SQLite: {} ({})", sqlite3_errmsg(db_), what));
}

} // namespace zereziv::server
