#pragma once

#include "engine/core/Debug.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <string>

// A temporary folder for one test's store, with a quiet, empty log journal, and a second
// connection to look at what reached the file.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        file_ = folder_ + "/prefs.sqlite3";
        engine::Debug::ClearJournal();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Debug::SetEchoToStderr(true);
        std::filesystem::remove_all(folder_);
    }

    // Runs one statement on its own connection; -1 when it fails, else the first column of the
    // last row (0 for none).
    std::int64_t Query(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::int64_t answer = -1;
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
                answer = 0;
                int result = SQLITE_ROW;
                while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
                    answer = sqlite3_column_int64(statement, 0);
                }
                answer = result == SQLITE_DONE ? answer : -1;
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return answer;
    }

    std::int64_t RowsOnDisk() const { return Query("SELECT count(*) FROM prefs"); }

    std::string folder_;
    std::string file_;
};
