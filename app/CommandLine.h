#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zereziv {

// What the player or a test asked for on the command line.
struct GameOptions {
    bool headless = false;
    std::string dataDir;
    std::string server;
    std::string caFile;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    // Stop after this many frames; 0 runs until the game quits.
    std::int64_t frames = 0;
    std::string screenshot;
    std::string script;
    float scale = 0.4f;
    std::string resources;
};

struct CommandLineResult {
    std::optional<GameOptions> options;
    // Set when the line could not be read, or help was asked for.
    std::string message;
    bool ok = false;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
// What stops the game before it opens anything, named for the player: a certificate file that cannot be
// read. Empty when nothing does.
std::string StartupProblem(const GameOptions& options);
const char* Usage();

} // namespace zereziv
