/*
 * Feeds ArtOptions::Parse a table of argument lists and checks either the two folders it returns
 * or the exact error text it leaves behind.
 */
#include "tools/placeholder_art/ArtOptions.h"

#include <gtest/gtest.h>

namespace {

using zereziv::tools::ArtOptions;

TEST(ArtOptions, TheCommandLineNamesBothFoldersOnce) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;  // nullptr: accepted as resources "r", out "o"
    };
    // The empty list lacks both folders but expects the complaint about --resources, so the order
    // of the checks is fixed here too. An option without a value and an option with an empty one
    // give the same kind of error.
    const Case cases[] = {
        {{"--resources", "r", "--out", "o"}, nullptr},
        {{"--out", "o", "--resources", "r"}, nullptr},
        {{}, "--resources is missing"},
        {{"--resources", "r"}, "--out is missing"},
        {{"--out", "o"}, "--resources is missing"},
        {{"--resources", "r", "--out"}, "--out needs a folder"},
        {{"--resources", "", "--out", "o"}, "--resources needs a folder"},
        {{"--resources", "r", "--resources", "s", "--out", "o"}, "--resources is given twice"},
        {{"--resources", "r", "--out", "o", "extra"}, "unknown argument \"extra\""},
        {{"-o", "o"}, "unknown argument \"-o\""},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message can't carry over from the one before.
        std::string error;
        const auto options = ArtOptions::Parse(c.arguments, error);
        const std::string line = ::testing::PrintToString(c.arguments);
        if (c.error == nullptr) {
            // Stops the test here on a refusal, because the lines below dereference the optional.
            ASSERT_TRUE(options.has_value()) << line << ": " << error;
            EXPECT_EQ(options->resources, "r");
            EXPECT_EQ(options->out, "o");
        } else {
            EXPECT_FALSE(options.has_value()) << line;
            EXPECT_EQ(error, c.error) << line;
        }
    }
}

} // namespace
