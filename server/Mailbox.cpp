/*
 * Stores mails and looks for waiting rewards. A new row names neither status nor deleted, so both
 * start at the table's defaults.
 */
#include "server/Mailbox.h"

namespace zereziv::server {

std::int32_t Mailbox::Send(Db& db, std::int32_t pid, std::string_view title, std::string_view content,
                           std::string_view reward, std::int64_t now) {
    auto insert =
        db.Prepare("INSERT INTO mails(pid, title, content, reward, created_at) VALUES(?, ?, ?, ?, ?)");
    insert.Bind(1, pid).Bind(2, title).Bind(3, content).Bind(4, reward).Bind(5, now);
    insert.Run();
    // The id belongs to this connection's latest insert, so no other insert may come between the
    // two statements.
    auto last = db.Prepare("SELECT last_insert_rowid()");
    last.Step();
    return static_cast<std::int32_t>(last.Int(0));
}

bool Mailbox::AnyReward(Db& db, std::int32_t pid) {
    auto select = db.Prepare(
        "SELECT 1 FROM mails WHERE pid = ? AND status = 0 AND deleted = 0 AND reward <> '' LIMIT 1");
    select.Bind(1, pid);
    return select.Step();
}

} // namespace zereziv::server
