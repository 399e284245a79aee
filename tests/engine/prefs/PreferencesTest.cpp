/*
 * Drives the SQLite-backed Preferences store and the static PlayerPrefs calls that forward to it,
 * then checks the result from outside. Sets and single-key deletes change the store's memory first
 * and reach the file at EndOfFrame, at Save or when the store is destroyed. The tests therefore
 * compare three views: the getters, the rows seen by a second connection through Query and
 * RowsOnDisk, and a store opened anew on the same file. These views depend on file_ naming the
 * file under test. The log journal is shared by all stores, so tests that count its entries clear
 * it between phases.
 */
#include "PrefsFixture.h"

#include "engine/io/files/DataFolders.h"
#include "engine/io/files/File.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/prefs/Preferences.h"

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

using engine::Debug;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::Preferences;

using PreferencesTest = PrefsFixture;

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// The size counts UTF-8 bytes, not characters, and the loop ends at the first piece that reaches
// 3,000,000. The running number makes each piece differ, so a lost or swapped part would show.
std::string LongText() {
    std::string text;
    for (int i = 0; text.size() < 3'000'000; ++i) {
        text += "第" + std::to_string(i) + "天：金币+50, diamonds 💎; ";
    }
    return text;
}

// Each case runs act on a store with no file yet, then runs the same check twice: before the
// commit, on what memory holds, and after reopening, on what the file holds. A check may thus
// state only what is true in both, and takes the store as const.
TEST_F(PreferencesTest, RulesHoldInMemoryAndAfterReopening) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> act;
        std::function<void(const Preferences&)> check;
        // Rows expected in the table after the frame's commit. A key counts once however often it
        // was set, and a deleted key not at all.
        std::int64_t rows;
    };
    const std::string longText = LongText();
    // Values that a detour through decimal text or a plain == could spoil unnoticed. The last two
    // are NaNs with payload bits; 0xffa00001 also has the sign set and the quiet bit clear.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc01234u),
                                       std::bit_cast<float>(0xffa00001u)};
    const std::vector<Case> cases = {
        {"a missing key gives the default and writes nothing",
         [](Preferences& p) {
             // A get must not store its default: the same key is asked for with three kinds, and
             // the case still expects 0 rows.
             EXPECT_EQ(p.GetInt("NewDay", 7), 7);
             EXPECT_EQ(p.GetFloat("NewDay", 2.5f), 2.5f);
             EXPECT_EQ(p.GetString("NewDay", "none"), "none");
         },
         [](const Preferences& p) {
             EXPECT_FALSE(p.HasKey("NewDay"));
             // Without a default argument the getters fall back to 0 and the empty string.
             EXPECT_EQ(p.GetInt("NewDay"), 0);
             EXPECT_EQ(p.GetString("NewDay"), "");
             EXPECT_FALSE(p.HasUncommittedChanges());
         },
         0},
        {"a write is read back at once",
         [](Preferences& p) {
             p.SetInt("Qam_SigninIndex", 3);
             EXPECT_EQ(p.GetInt("Qam_SigninIndex"), 3);
             p.SetInt("Qam_SigninIndex", 4);
         },
         [](const Preferences& p) { EXPECT_EQ(p.GetInt("Qam_SigninIndex"), 4); }, 1},
        {"a set of another kind replaces value and kind",
         [](Preferences& p) {
             // Both keys change kind within one frame, so the commit must leave one row for each,
             // 2 in all, with the later kind.
             p.SetInt("SavePrice", 50);
             p.SetString("SavePrice", "五十");
             p.SetFloat("Mixed", 1.5f);
             p.SetInt("Mixed", -2);
         },
         [](const Preferences& p) {
             EXPECT_EQ(p.GetString("SavePrice"), "五十");
             // The old kind is gone with the old value: asking for the int gives the default -1,
             // not 50.
             EXPECT_EQ(p.GetInt("SavePrice", -1), -1);
             EXPECT_EQ(p.GetInt("Mixed"), -2);
             EXPECT_EQ(p.GetFloat("Mixed", 9.0f), 9.0f);
         },
         2},
        {"a get of another kind gives the default",
         [](Preferences& p) {
             p.SetFloat("Qam_Speed", 1.5f);
             p.SetString("Name", "7");
             p.SetInt("Count", 7);
         },
         [](const Preferences& p) {
             // Nothing is converted between kinds: the float 1.5 is not cut to 1, and the string
             // "7" is not read as the number 7.
             EXPECT_EQ(p.GetInt("Qam_Speed", 9), 9);
             EXPECT_EQ(p.GetString("Qam_Speed", "d"), "d");
             EXPECT_EQ(p.GetFloat("Qam_Speed"), 1.5f);
             EXPECT_EQ(p.GetInt("Name", -1), -1);
             EXPECT_EQ(p.GetFloat("Count", 0.5f), 0.5f);
             EXPECT_EQ(p.GetString("Count", "d"), "d");
         },
         3},
        {"HasKey is true for every kind",
         [](Preferences& p) {
             // Zero and empty values, so that presence can't be judged by the value.
             p.SetInt("i", 0);
             p.SetFloat("f", 0.0f);
             p.SetString("s", "");
         },
         [](const Preferences& p) {
             EXPECT_TRUE(p.HasKey("i"));
             EXPECT_TRUE(p.HasKey("f"));
             EXPECT_TRUE(p.HasKey("s"));
             // Keys are case-sensitive.
             EXPECT_FALSE(p.HasKey("S"));
         },
         3},
        {"DeleteKey removes that key only",
         [](Preferences& p) {
             p.SetString("Qam_SigninIndex", "2");
             p.SetString("Qam_LastSignin", "03/12/2024 10:11:12");
             p.SetInt("HASGAME", 1);
             // Saved first, so the deletes have to remove rows from the file and not just pending
             // sets: 3 rows less 2 leaves 1.
             p.Save();
             p.DeleteKey("Qam_SigninIndex");
             p.DeleteKey("Qam_LastSignin");
             p.DeleteKey("never set");
         },
         [](const Preferences& p) {
             EXPECT_FALSE(p.HasKey("Qam_SigninIndex"));
             EXPECT_FALSE(p.HasKey("Qam_LastSignin"));
             EXPECT_EQ(p.GetInt("HASGAME"), 1);
         },
         1},
        {"a key deleted and set again in one frame keeps the last value",
         [](Preferences& p) {
             p.SetInt("k", 1);
             // The old row must already be on disk. If the pending delete outlived the later set,
             // the key would be missing after reopening.
             p.Save();
             p.DeleteKey("k");
             p.SetString("k", "back");
         },
         [](const Preferences& p) { EXPECT_EQ(p.GetString("k"), "back"); }, 1},
        {"DeleteAll erases saved and pending keys, and later sets stay",
         [](Preferences& p) {
             p.SetInt("a", 1);
             p.SetFloat("b", 2.0f);
             p.Save();
             p.SetString("c", "pending");
             p.DeleteAll();
             // DeleteAll drops the pending "c" too and leaves nothing for the next commit, so the
             // set that follows is the only row.
             EXPECT_FALSE(p.HasUncommittedChanges());
             p.SetInt("after", 5);
         },
         [](const Preferences& p) {
             EXPECT_FALSE(p.HasKey("a"));
             EXPECT_FALSE(p.HasKey("b"));
             EXPECT_FALSE(p.HasKey("c"));
             EXPECT_EQ(p.GetInt("after"), 5);
         },
         1},
        {"ints keep their full 32-bit range",
         [](Preferences& p) {
             p.SetInt("min", std::numeric_limits<std::int32_t>::min());
             p.SetInt("max", std::numeric_limits<std::int32_t>::max());
         },
         [](const Preferences& p) {
             EXPECT_EQ(p.GetInt("min"), std::numeric_limits<std::int32_t>::min());
             EXPECT_EQ(p.GetInt("max"), std::numeric_limits<std::int32_t>::max());
         },
         2},
        {"floats come back bit for bit",
         [&floats](Preferences& p) {
             // The lambda holds a reference, so the vector has to outlive the table of cases.
             for (std::size_t i = 0; i < floats.size(); ++i) {
                 p.SetFloat("f" + std::to_string(i), floats[i]);
             }
         },
         [&floats](const Preferences& p) {
             for (std::size_t i = 0; i < floats.size(); ++i) {
                 EXPECT_EQ(Bits(p.GetFloat("f" + std::to_string(i))), Bits(floats[i])) << i;
             }
         },
         static_cast<std::int64_t>(floats.size())},
        {"strings of any length and Chinese text and keys",
         [&longText](Preferences& p) {
             p.SetString("long", longText);
             p.SetString("提示", "数据为空，请稍后再试");
             // The explicit length 3 keeps the zero byte. Built from the literal alone, the string
             // would end after "a".
             p.SetString("12-03-2024_10:11:12", std::string("a\0b", 3));
             p.SetString("empty", "");
         },
         [&longText](const Preferences& p) {
             // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 3 MB.
             EXPECT_TRUE(p.GetString("long") == longText);
             EXPECT_EQ(p.GetString("提示"), "数据为空，请稍后再试");
             EXPECT_EQ(p.GetString("12-03-2024_10:11:12"), std::string("a\0b", 3));
             // A stored empty string is a value, so the default "d" is not used.
             EXPECT_EQ(p.GetString("empty", "d"), "");
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file_);
        // The -wal and -shm files belong to the database and go with it, or a leftover log could
        // carry one case's rows into the next.
        std::filesystem::remove(file_ + "-wal");
        std::filesystem::remove(file_ + "-shm");
        {
            Preferences prefs(file_);
            c.act(prefs);
            c.check(prefs);
            // Up to here the changes may be in memory only. RowsOnDisk uses its own connection,
            // which sees committed rows alone.
            prefs.EndOfFrame();
            EXPECT_FALSE(prefs.HasUncommittedChanges());
            EXPECT_EQ(RowsOnDisk(), c.rows);
        }
        // The first store was closed at the end of its scope, so these values can come only from
        // the file.
        Preferences reopened(file_);
        c.check(reopened);
    }
    // Covers all the cases together: reading with the wrong kind or deleting an unknown key logs
    // nothing.
    EXPECT_EQ(Debug::Journal().size(), 0u);
}

TEST_F(PreferencesTest, AFrameCommitsOnlyTheKeysThatChanged) {
    Preferences prefs(file_);
    prefs.SetInt("Qam_TurnTime", 1);
    prefs.SetInt("Other", 2);
    prefs.EndOfFrame();
    // Changed behind the store's back: a commit that rewrote every key would undo this.
    ASSERT_EQ(Query("UPDATE prefs SET value = 99 WHERE key = 'Other'"), 0);

    // Equal to the value the store holds in memory, so it is no change, and the 99 in the file
    // stays.
    prefs.SetInt("Other", 2);
    prefs.SetFloat("Nan", std::bit_cast<float>(0x7fc00001u));
    prefs.EndOfFrame();
    // The same NaN bits again. A comparison with == would call this a change each time, and the
    // store would never come to rest.
    prefs.SetFloat("Nan", std::bit_cast<float>(0x7fc00001u));
    prefs.DeleteKey("missing");
    EXPECT_FALSE(prefs.HasUncommittedChanges());

    prefs.SetInt("Qam_TurnTime", 2);
    EXPECT_TRUE(prefs.HasUncommittedChanges());
    prefs.EndOfFrame();
    EXPECT_FALSE(prefs.HasUncommittedChanges());
    EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'Qam_TurnTime'"), 2);
    // Still 99 after a commit that did write another key.
    EXPECT_EQ(Query("SELECT value FROM prefs WHERE key = 'Other'"), 99);
}

TEST_F(PreferencesTest, TheStoreLivesInTheDataFolderInWalMode) {
    engine::DataFolders folders(folder_ + "/data");
    // Query and RowsOnDisk open file_, so it has to point at the place the store picks from the
    // data folders.
    file_ = folders.persistentDataPath() + "/prefs.sqlite3";
    Preferences prefs(folders);
    EXPECT_EQ(prefs.databaseFile(), file_);
    prefs.SetInt("HASGAME", 1);
    prefs.Save();
    EXPECT_EQ(RowsOnDisk(), 1);
    // The WAL setting is kept in the database file, so this second connection sees it as well. The
    // comparison yields 1 for true.
    EXPECT_EQ(Query("SELECT journal_mode = 'wal' FROM pragma_journal_mode"), 1);
}

// Each content is put in place of the database before a store opens it. The store must move the
// file aside unchanged, log one warning with both paths, and carry on with an empty database that
// works.
TEST_F(PreferencesTest, ADamagedFileIsMovedAsideWithOneWarningAndDefaults) {
    std::string garbage;
    for (int i = 0; i < 8192; ++i) {
        // A fixed pattern, the same on every run: 7, 138, 13 and so on. As 131 is odd, each run of
        // 256 bytes holds every byte value once.
        garbage.push_back(static_cast<char>(i * 131 + 7));
    }
    // Length 16 takes in the literal's closing zero byte, which is part of the SQLite file header.
    std::string badHeader = std::string("SQLite format 3", 16) + garbage;
    std::string badPage;
    {
        // The scope closes the store before the file is read below. Closing the last connection
        // moves the write-ahead log into the main file, and only that file is read.
        Preferences good(file_);
        for (int i = 0; i < 500; ++i) {
            good.SetString("key" + std::to_string(i), std::string(40, 'v'));
        }
    }
    badPage = *engine::File::ReadAllText(file_);
    // Page 2 covers bytes 4096 to 8191, so the file must be longer than 8192 for the replacement
    // to swap one page and keep the rest.
    ASSERT_GT(badPage.size(), 8192u);
    // Page 2 is the root of the table.
    badPage.replace(4096, 4096, garbage.substr(0, 4096));
    ASSERT_EQ(Query("DELETE FROM prefs"), 0);
    // SQLite finds nothing wrong with this file; only the store's own check of the kind can reject
    // it.
    ASSERT_EQ(Query("INSERT INTO prefs VALUES('HASGAME', 9, 1)"), 0);
    const std::string unknownKind = *engine::File::ReadAllText(file_);
    struct Case {
        const char* name;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"random bytes", garbage},
        {"a short text", "not a database at all"},
        {"a database whose table page is garbage", badPage},
        {"a row of an unknown kind", unknownKind},
        {"a database header over garbage", badHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Debug::ClearJournal();
        // Also clears away the last case's moved file, so the number in the new name is 1 each
        // time.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(engine::File::WriteAllBytes(
            file_, std::span(reinterpret_cast<const std::uint8_t*>(c.content.data()), c.content.size())));
        const std::string aside = file_ + ".damaged-1";
        {
            Preferences prefs(file_);
            // Must stop the test on failure, since the next lines read the journal's last entry.
            ASSERT_EQ(Debug::Count(LogLevel::Warning), 1u);
            EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
            const std::string& warning = Debug::Journal().back().text;
            EXPECT_NE(warning.find("'" + file_ + "'"), std::string::npos) << warning;
            EXPECT_NE(warning.find("'" + aside + "'"), std::string::npos) << warning;
            EXPECT_EQ(prefs.GetInt("HASGAME", -1), -1);
            // Neither EndOfFrame nor Save follows: the store commits this when it is destroyed,
            // and the reopened one reads it.
            prefs.SetInt("HASGAME", 1);
        }
        EXPECT_EQ(engine::File::ReadAllText(aside), c.content);
        Preferences reopened(file_);
        EXPECT_EQ(reopened.GetInt("HASGAME"), 1);
        // Still the one warning from the first open: the replacement file opens without another.
        EXPECT_EQ(Debug::Journal().size(), 1u);
    }

    // A second damage keeps the first damaged file.
    ASSERT_TRUE(engine::File::WriteAllText(file_, "damaged again"));
    std::filesystem::remove(file_ + "-wal");
    Debug::ClearJournal();
    Preferences again(file_);
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 1u);
    // The table's last case was badHeader, and the folder was not emptied after it, so the next
    // free number is 2.
    EXPECT_EQ(engine::File::ReadAllText(file_ + ".damaged-1"), badHeader);
    EXPECT_EQ(engine::File::ReadAllText(file_ + ".damaged-2"), "damaged again");
    EXPECT_FALSE(again.HasKey("HASGAME"));
}

TEST_F(PreferencesTest, WithoutAFileTheSessionRunsOnMemory) {
    // SQLite creates a missing file but not a missing folder, so this open fails.
    Preferences prefs(folder_ + "/missing/prefs.sqlite3");
    ASSERT_EQ(Debug::Count(LogLevel::Error), 1u);
    EXPECT_NE(Debug::Journal().back().text.find(folder_ + "/missing/prefs.sqlite3"), std::string::npos);
    prefs.SetString("Name", "小明");
    prefs.EndOfFrame();
    prefs.Save();
    EXPECT_EQ(prefs.GetString("Name"), "小明");
    // With no file there is nothing to retry: a commit counts as done, and neither EndOfFrame nor
    // Save logs a second error.
    EXPECT_FALSE(prefs.HasUncommittedChanges());
    EXPECT_EQ(Debug::Journal().size(), 1u);
}

TEST_F(PreferencesTest, AFailedCommitIsRetriedAndLoggedOnce) {
    Preferences prefs(file_);
    prefs.SetInt("a", 1);
    prefs.EndOfFrame();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, so the store's commits fail until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.SetInt("a", 2);
    prefs.EndOfFrame();
    prefs.SetInt("b", 3);
    prefs.EndOfFrame();
    EXPECT_TRUE(prefs.HasUncommittedChanges());
    // Two frames failed to commit, but only the first failure is logged.
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // No new set is needed: the kept changes go out now, a = 2 and b = 3, which gives the sum 5.
    // Had a been lost, the sum would be 4.
    prefs.EndOfFrame();
    EXPECT_FALSE(prefs.HasUncommittedChanges());
    EXPECT_EQ(Query("SELECT sum(value) FROM prefs"), 5);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 1u);
}

TEST_F(PreferencesTest, PlayerPrefsForwardsToTheBoundStore) {
    // With no store bound, each of these three calls logs an error; the get gives its default and
    // the set is dropped.
    EXPECT_EQ(PlayerPrefs::GetInt("HASGAME", 4), 4);
    PlayerPrefs::SetInt("HASGAME", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("HASGAME"));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 3u);
    Debug::ClearJournal();
    {
        Preferences prefs(file_);
        PlayerPrefs::Bind(prefs);
        EXPECT_EQ(PlayerPrefs::Current(), &prefs);
        PlayerPrefs::SetInt("HASGAME", 1);
        PlayerPrefs::SetFloat("Volume", 0.75f);
        PlayerPrefs::SetString("Lang", "ChineseSimplified");
        PlayerPrefs::SetString("Gone", "x");
        PlayerPrefs::DeleteKey("Gone");
        EXPECT_EQ(prefs.GetInt("HASGAME"), 1);
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
        EXPECT_EQ(PlayerPrefs::GetString("Lang"), "ChineseSimplified");
        EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
        PlayerPrefs::Save();
        // HASGAME, Volume and Lang. "Gone" was deleted before the save and leaves no row.
        EXPECT_EQ(RowsOnDisk(), 3);
        PlayerPrefs::DeleteAll();
        // DeleteAll empties the file at once, without a Save.
        EXPECT_EQ(RowsOnDisk(), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("HASGAME"));
    }
    // Destroying the bound store also unbinds it, so no pointer to a dead store is left behind.
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(Debug::Journal().size(), 0u);
}

} // namespace
