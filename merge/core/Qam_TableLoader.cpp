/*
 * Fills the stores of Qam_DataManager in one routine that takes its tables strictly in turn: start
 * the load, suspend until it ends, then let Fill hand the rows to a lambda that stores them. Level
 * and ball rows first pass through Checked, which replaces unusable numbers and logs each
 * replacement. Keyed tables go in through TableReader::Add, while privileges and achievements are
 * appended to lists. Control returns to the caller between loads, so the stores are only partly
 * filled until the routine has ended.
 */
#include "merge/core/Qam_TableLoader.h"

#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/scene/World.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Language.h"
#include "merge/core/Qam_WeightObject.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zereziv {
namespace {

using engine::Debug;

TableReader Lines(std::string table) {
    return TableReader(engine::World::Current().resources(), std::move(table), TableReader::Format::Lines);
}

template <class Row> using Entry = TableReader::Entry<Row>;

// The board has 12 cells; a level opens 0 to 12 of them.
constexpr int BoardCells = 12;
// An income cycle shorter than this would pay every frame many times over.
constexpr float ShortestCycle = 0.001f;

// Takes both values as text, so that integer and float columns share one form of log line.
void Held(const TableReader& table, const std::string& key, const char* column, const std::string& was,
          const std::string& now) {
    Debug::LogWarning("Table \"" + table.table() + "\" row " + key + ": " + column + " " + was +
                      " cannot be used; " + now + " is used");
}

// Works on its own copy and returns it, so the entry that Fill passed in stays as it was read.
// Each column is tested by itself: a row with two bad values gives two log lines.
Qam_LVObject Checked(const TableReader& table, Qam_LVObject row) {
    const std::string key = std::to_string(row.level);
    if (row.Exp <= 0) {
        Held(table, key, "Exp", std::to_string(row.Exp), "1");
        row.Exp = 1;
    }
    if (row.CheckNum < 0 || row.CheckNum > BoardCells) {
        // The nearer bound wins: 15 becomes 12 and -3 becomes 0.
        const int held = std::clamp(row.CheckNum, 0, BoardCells);
        Held(table, key, "CheckNum", std::to_string(row.CheckNum), std::to_string(held));
        row.CheckNum = held;
    }
    return row;
}

Qam_BallObject Checked(const TableReader& table, Qam_BallObject row) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // replaced as well. 0 becomes 0.001, while 0.5 stays.
    if (!(row.returnsTime >= ShortestCycle)) {
        Held(table, std::to_string(row.ballLv), "returnsTime", std::to_string(row.returnsTime), "0.001");
        row.returnsTime = ShortestCycle;
    }
    return row;
}

} // namespace

engine::Routine Qam_TableLoader::InitTable() {
    const TableReader levels = Lines("Table/Wox_level");
    auto pending = levels.LoadAsync();
    // The routine suspends here. The reader and the pending load live in the coroutine frame, so
    // both are still valid when it resumes.
    co_await engine::WaitFor(pending);
    levels.Fill<Qam_LVObject>(pending->asset(), [&](const Entry<Qam_LVObject>& row) {
        // The key may come from the unchecked row because Checked never alters level. Checked runs
        // before Add is entered, so a row whose key repeats can still log a replaced value.
        return levels.Add(Qam_DataManager::Instance()->LvTable, row, row.value.level,
                          Checked(levels, row.value));
    });

    const TableReader balls = Lines("Table/Wox_ballBase");
    // The handle is reused for each table, so the previous asset must have been consumed by its
    // Fill before this assignment.
    pending = balls.LoadAsync();
    co_await engine::WaitFor(pending);
    balls.Fill<Qam_BallObject>(pending->asset(), [&](const Entry<Qam_BallObject>& row) {
        return balls.Add(Qam_DataManager::Instance()->BallTable, row, row.value.ballLv,
                         Checked(balls, row.value));
    });

    const TableReader marks = Lines("Table/count");
    pending = marks.LoadAsync();
    co_await engine::WaitFor(pending);
    marks.Fill<Qam_WeightObject>(pending->asset(), [&](const Entry<Qam_WeightObject>& row) {
        // Only the mark text is stored, with the power of 1000 as its key.
        return marks.Add(Qam_DataManager::Instance()->WeightTable(), row, row.value.id, row.value.mark);
    });

    // The language's first read, with the device's language as its default, happens here.
    const TableReader texts = Lines("Table/" + Qam_DataManager::Instance()->GameData().Language());
    // The path was fixed by the language at this moment; a language chosen later does not make
    // this routine read again.
    pending = texts.LoadAsync();
    co_await engine::WaitFor(pending);
    texts.Fill<Qam_Language>(pending->asset(), [&](const Entry<Qam_Language>& row) {
        return texts.Add(Qam_DataManager::Instance()->LanguageDict, row, row.value.Number, row.value.text);
    });

    const TableReader privileges = Lines("Table/Wox_science");
    pending = privileges.LoadAsync();
    co_await engine::WaitFor(pending);
    privileges.Fill<Qam_Privilege>(pending->asset(), [](const Entry<Qam_Privilege>& row) {
        // Appended in row order without a key check. The list is not emptied first, so a second
        // run would add the same rows again.
        Qam_DataManager::Instance()->PrivilegeList.push_back(row.value);
        return true;
    });

    const TableReader signins = Lines("Table/Wox_signIn");
    pending = signins.LoadAsync();
    co_await engine::WaitFor(pending);
    signins.Fill<Qam_SigninObject>(pending->asset(), [&](const Entry<Qam_SigninObject>& row) {
        return signins.Add(Qam_DataManager::Instance()->SigninDict, row, row.value.day, row.value);
    });

    const TableReader sectors = Lines("Table/turntable");
    pending = sectors.LoadAsync();
    co_await engine::WaitFor(pending);
    sectors.Fill<Qam_TurnObejct>(pending->asset(), [&](const Entry<Qam_TurnObejct>& row) {
        return sectors.Add(Qam_DataManager::Instance()->TurnDict, row, row.value.Id, row.value);
    });

    const TableReader props = Lines("Table/timeprops");
    pending = props.LoadAsync();
    co_await engine::WaitFor(pending);
    props.Fill<Qam_TimePropObj>(pending->asset(), [&](const Entry<Qam_TimePropObj>& row) {
        return props.Add(Qam_DataManager::Instance()->TimePropTable, row, row.value.Id, row.value);
    });

    const TableReader tasks = Lines("Table/Wox_ach");
    pending = tasks.LoadAsync();
    co_await engine::WaitFor(pending);
    tasks.Fill<Qam_AchieveObject>(pending->asset(), [](const Entry<Qam_AchieveObject>& row) {
        Qam_DataManager::Instance()->AchieveTable.push_back(row.value);
        return true;
    });
}

} // namespace zereziv
