/*
 * Tests the two steps before the game starts: ParseCommandLine, which turns arguments into options
 * or a message, and StartupProblem, which checks the options against the disk and returns an empty
 * text when all is well. Wrong inputs are listed in tables with a part of the message expected for
 * each.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using zereziv::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryOptionAndRefusesBadOnes) {
    auto all = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--server", "http://127.0.0.1:9/game/",
                                 "--seed", "42", "--frames", "600", "--screenshot", "s.png", "--scale", "0.5",
                                 "--script", "a.script", "--ca-file", "ca.pem", "--resources", "/r"});
    ASSERT_TRUE(all.ok) << all.message;
    // Safe to read only after the ASSERT above, which ends the test when parsing failed.
    const auto& o = *all.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.server, "http://127.0.0.1:9/game/");
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_FLOAT_EQ(o.scale, 0.5f);
    EXPECT_EQ(o.script, "a.script");
    EXPECT_EQ(o.caFile, "ca.pem");
    EXPECT_EQ(o.resources, "/r");

    // Covers zero, trailing letters, a minus sign, a number above the range, a missing value, and
    // an unknown option and argument.
    struct Bad {
        std::vector<std::string> args;
        const char* says;
    } bad[] = {
        {{"--frames", "0"}, "--frames takes a positive whole number"},
        {{"--frames", "12a"}, "--frames takes a positive whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--scale", "9"}, "--scale takes a number above 0.05 and at most 4"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fly", "x"}, "unknown option --fly"},
        {{"stray"}, "unknown argument stray"},
    };
    for (const auto& b : bad) {
        auto result = ParseCommandLine(b.args);
        EXPECT_FALSE(result.ok) << b.says;
        EXPECT_NE(result.message.find(b.says), std::string::npos) << result.message;
        // Each refusal shows the usage along with its own reason.
        EXPECT_NE(result.message.find("usage: zereziv"), std::string::npos);
    }
    auto help = ParseCommandLine({"--help"});
    // Help is not a start, so ok is false here too; the message has to begin with the usage, with
    // no complaint before it.
    EXPECT_FALSE(help.ok);
    EXPECT_EQ(help.message.rfind("usage: zereziv", 0), 0u);
}

TEST(CommandLineTest, ACertificateFileThatCannotBeReadStopsTheStartNamingIt) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("zz_ca_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto readable = (folder / "ca.pem").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is checked. One header line is enough, as the test is about reading the file and not its
    // contents.
    std::ofstream(readable) << "-----BEGIN CERTIFICATE-----\n";
    struct Case {
        std::string caFile;
        const char* says;
    } cases[] = {
        {"", ""},
        {readable, ""},
        {(folder / "missing.pem").string(), "missing.pem\" cannot be read: No such file or directory"},
        {folder.string(), "is a folder, not a certificate file"},
    };
    for (const auto& c : cases) {
        zereziv::GameOptions options;
        options.caFile = c.caFile;
        const std::string problem = zereziv::StartupProblem(options);
        // An empty text stands for no problem. It needs its own branch, because find("") succeeds
        // in any message and would prove nothing.
        if (std::string(c.says).empty()) {
            EXPECT_EQ(problem, "") << c.caFile;
        } else {
            EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
            EXPECT_NE(problem.find(c.caFile), std::string::npos) << problem;
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
