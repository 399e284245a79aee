/*
 * Shows which preferences are still there after the writing process has been killed. Each case
 * writes in a child process that dies without cleaning up, and the parent then opens the same file
 * and looks for the keys. EndOfFrame and Save are the points at which changes must have reached
 * the file. A kill leaves the operating system running, so loss of power is not covered.
 */
#include "PrefsFixture.h"

#include "engine/io/prefs/Preferences.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::Preferences;

using PreferencesDurabilityTest = PrefsFixture;

// Runs the steps in a child process on its own store, which then dies by SIGKILL: no
// destructor, no exit handler, no chance to write anything more.
void RunAndKill(const std::string& file, const std::function<void(Preferences&)>& steps) {
    // The child opens the store itself after the fork, so the two processes share no open handle.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Preferences prefs(file);
        steps(prefs);
        raise(SIGKILL);
        // Reached only if the signal could not be raised; the parent then sees a normal exit and
        // fails the check below.
        _exit(1);
    }
    int status = 0;
    // Waiting here makes sure the child is gone before the parent opens the file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST_F(PreferencesDurabilityTest, WhatAFrameCommittedSurvivesAKill) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> steps;
        std::vector<std::string> kept;
        // Keys that must be missing, which includes one that was written and then deleted in a
        // later committed frame.
        std::vector<std::string> notYetWritten;
    };
    const std::vector<Case> cases = {
        {"one frame",
         [](Preferences& p) {
             p.SetInt("HASGAME", 1);
             p.SetFloat("Qam_Speed", 1.25f);
             p.SetString("Qam_LastSignin", "03/12/2024 10:11:12");
             p.EndOfFrame();
         },
         {"HASGAME", "Qam_Speed", "Qam_LastSignin"},
         {}},
        {"killed in the middle of a frame",
         [](Preferences& p) {
             p.SetInt("HASGAME", 1);
             p.EndOfFrame();
             p.SetInt("Qam_TurnTime", 30);
         },
         {"HASGAME"},
         {"Qam_TurnTime"}},
        {"killed after the focus was lost",
         [](Preferences& p) {
             p.SetInt("HASGAME", 1);
             p.EndOfFrame();
             p.SetFloat("Qam_Speed", 1.25f);
             // Commits in the middle of a frame: the speed set before it is kept, the string set
             // after it is lost.
             p.Save();
             p.SetString("Qam_LastSignin", "03/12/2024 10:11:12");
         },
         {"HASGAME", "Qam_Speed"},
         {"Qam_LastSignin"}},
        {"a key deleted in a committed frame",
         [](Preferences& p) {
             p.SetInt("HASGAME", 1);
             p.SetInt("Qam_SigninIndex", 2);
             p.EndOfFrame();
             p.DeleteKey("Qam_SigninIndex");
             p.EndOfFrame();
         },
         {"HASGAME"},
         {"Qam_SigninIndex"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file_);
        // Side files left by the previous case could bring its data back into the new store.
        std::filesystem::remove(file_ + "-wal");
        std::filesystem::remove(file_ + "-shm");
        RunAndKill(file_, c.steps);
        Preferences prefs(file_);
        for (const std::string& key : c.kept) {
            EXPECT_TRUE(prefs.HasKey(key)) << key;
        }
        for (const std::string& key : c.notYetWritten) {
            EXPECT_FALSE(prefs.HasKey(key)) << key;
        }
        if (prefs.HasKey("Qam_Speed")) {
            EXPECT_EQ(prefs.GetFloat("Qam_Speed"), 1.25f);
        }
        if (prefs.HasKey("Qam_LastSignin")) {
            EXPECT_EQ(prefs.GetString("Qam_LastSignin"), "03/12/2024 10:11:12");
        }
        // Each case commits this key first, so it proves that the store as a whole was readable.
        EXPECT_EQ(prefs.GetInt("HASGAME"), 1);
    }
    // The child logs into its own copy of memory; this covers what the parent logged while
    // reopening the stores.
    EXPECT_EQ(engine::Debug::Journal().size(), 0u);
}

} // namespace
