/*
 * Keeps one row per player and task and moves its status from running to reached to claimed. Start
 * creates the rows, Count advances them on events, SetStatus stores the claim, and ResetDaily
 * takes daily tasks back to the beginning.
 */
#include "server/Tasks.h"

namespace zereziv::server {

void Tasks::Start(Db& db, const Config& config, std::int32_t pid) {
    for (const auto& task : config.tasks) {
        // Rows already there keep their progress, which relies on a unique key over pid and
        // task_id.
        auto insert =
            db.Prepare("INSERT OR IGNORE INTO tasks(pid, task_id, progress, status) VALUES(?, ?, 0, 0)");
        insert.Bind(1, pid).Bind(2, task.id);
        insert.Run();
    }
}

void Tasks::Count(Db& db, const Config& config, std::int32_t pid, std::string_view event) {
    // Without this an event before the player's first listing would find no row to update.
    Start(db, config, pid);
    for (const auto& task : config.tasks) {
        if (task.event != event) {
            continue;
        }
        // Both expressions see the progress before the update. With target 3 and progress 2, the
        // row becomes 3 with status 1, and the status condition then stops further counting.
        auto update = db.Prepare("UPDATE tasks SET progress = MIN(progress + 1, ?), "
                                 "status = CASE WHEN progress + 1 >= ? THEN 1 ELSE 0 END "
                                 "WHERE pid = ? AND task_id = ? AND status = 0");
        update.Bind(1, task.targetValue).Bind(2, task.targetValue).Bind(3, pid).Bind(4, task.id);
        update.Run();
    }
}

void Tasks::ResetDaily(Db& db, const Config& config, std::int32_t pid) {
    for (const auto& task : config.tasks) {
        if (!task.daily) {
            continue;
        }
        // This also clears a reached task whose reward was not claimed.
        auto update = db.Prepare("UPDATE tasks SET progress = 0, status = 0 WHERE pid = ? AND task_id = ?");
        update.Bind(1, pid).Bind(2, task.id);
        update.Run();
    }
}

Tasks::Progress Tasks::Of(Db& db, std::int32_t pid, std::int32_t task) {
    auto select = db.Prepare("SELECT progress, status FROM tasks WHERE pid = ? AND task_id = ?");
    select.Bind(1, pid).Bind(2, task);
    if (!select.Step()) {
        return {};
    }
    return {static_cast<std::int32_t>(select.Int(0)), static_cast<std::int32_t>(select.Int(1))};
}

void Tasks::SetStatus(Db& db, std::int32_t pid, std::int32_t task, std::int32_t status) {
    auto update = db.Prepare("UPDATE tasks SET status = ? WHERE pid = ? AND task_id = ?");
    update.Bind(1, status).Bind(2, pid).Bind(3, task);
    update.Run();
}

bool Tasks::AnyReached(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT 1 FROM tasks WHERE pid = ? AND status = 1 LIMIT 1");
    select.Bind(1, pid);
    return select.Step();
}

} // namespace zereziv::server
