#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zereziv::server {

// The command line of zereziv-server:
//   --content DIR            the game's resource folder (required)
//   --db FILE|:memory:       the database (default :memory:)
//   --config FILE            server tuning (default: built-in values)
//   --host ADDRESS           a loopback address (default 127.0.0.1); any other is refused
//   --port N                 0 for any free port (default 0)
//   --port-file FILE         written with the port once the server listens
//   --seed N                 gameplay randomness (default: a random seed, logged)
//   --test-control --test-key-file FILE
//                            serve /__test/* to holders of a random key written to FILE (mode 0600);
//                            only with a database that is :memory: or a new, empty file
struct LaunchOptions {
    std::filesystem::path content;
    std::string db = ":memory:";
    std::optional<std::filesystem::path> config;
    std::string host = "127.0.0.1";
    int port = 0;
    std::optional<std::filesystem::path> portFile;
    std::optional<std::uint64_t> seed;
    bool testControl = false;
    std::optional<std::filesystem::path> testKeyFile;

    // The arguments after the program name. Throws StartupError naming the problem.
    static LaunchOptions Parse(std::span<const std::string_view> arguments);
    static std::string_view Usage();
};

} // namespace zereziv::server
