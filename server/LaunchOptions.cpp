/*
 * Turns the command line into LaunchOptions or throws StartupError. The loop only stores and
 * parses values; rules that involve defaults or several options wait until it is done, so the
 * order of arguments does not matter. If an option is repeated, its last value holds.
 */
#include "server/LaunchOptions.h"

#include "server/LoopbackHost.h"
#include "server/StartupError.h"

#include <fmt/format.h>

#include <charconv>
#include <system_error>

namespace zereziv::server {

namespace {

// Both bounds are allowed. Empty text, trailing characters and overflow are refused, and for an
// unsigned T so is a minus sign: "--port 80x" and "--seed -1" both throw.
template <class T> T Number(std::string_view option, std::string_view text, T lowest, T highest) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        throw StartupError(
            fmt::format("{}: \"{}\" is not a number from {} to {}", option, text, lowest, highest));
    }
    return value;
}

// A test-control reset must never wipe a player's data, so only a database that holds none is allowed.
bool IsFreshDatabase(const std::string& db) {
    if (db == ":memory:") {
        return true;
    }
    std::error_code error;
    // A missing file counts as fresh, but if the lookup itself failed, nothing is known about the
    // file and the answer is no.
    if (!std::filesystem::exists(db, error)) {
        return !error;
    }
    // Evaluated left to right: file_size is asked only for a regular file, so a directory is
    // refused, and error then holds the outcome of the last call.
    return std::filesystem::is_regular_file(db, error) && std::filesystem::file_size(db, error) == 0 &&
           !error;
}

} // namespace

std::string_view LaunchOptions::Usage() {
    return "usage: zereziv-server --content DIR [--db FILE|:memory:] [--config FILE] [--host 127.0.0.1]\n"
           "                      [--port N] [--port-file FILE] [--seed N]\n"
           "                      [--test-control --test-key-file FILE]";
}

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> arguments) {
    LaunchOptions options;
    bool hasContent = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        // The one option without a value, so it is handled before the check for a following
        // argument and may stand last.
        if (option == "--test-control") {
            options.testControl = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            throw StartupError(fmt::format("{}: a value is missing", option));
        }
        // Takes the next argument whatever it looks like and skips it in the loop: "--db --port"
        // sets the database name to "--port".
        std::string_view value = arguments[++i];
        if (option == "--content") {
            options.content = std::filesystem::path(value);
            hasContent = true;
        } else if (option == "--db") {
            options.db = std::string(value);
        } else if (option == "--config") {
            options.config = std::filesystem::path(value);
        } else if (option == "--host") {
            options.host = std::string(value);
        } else if (option == "--port") {
            options.port = Number<int>(option, value, 0, 65535);
        } else if (option == "--port-file") {
            options.portFile = std::filesystem::path(value);
        } else if (option == "--seed") {
            options.seed = Number<std::uint64_t>(option, value, 0, UINT64_MAX);
        } else if (option == "--test-key-file") {
            options.testKeyFile = std::filesystem::path(value);
        } else {
            throw StartupError(fmt::format("unknown option {}", option));
        }
    }
    // A separate flag records that the option was given.
    if (!hasContent) {
        throw StartupError("--content is required");
    }
    if (!LoopbackHost::Is(options.host)) {
        throw StartupError(fmt::format("--host {}: only a loopback address is allowed", options.host));
    }
    // Refuses either one without the other: the two sides differ exactly when only one is present.
    if (options.testControl != options.testKeyFile.has_value()) {
        throw StartupError("--test-control and --test-key-file go together");
    }
    // Comes after the loop because --db may follow --test-control.
    if (options.testControl && !IsFreshDatabase(options.db)) {
        throw StartupError("--test-control needs --db :memory: or a new, empty database file");
    }
    return options;
}

} // namespace zereziv::server
