/*
 * Turns the argument list into a GameOptions in one pass from left to right, and looks at the
 * certificate file before the game starts. Parsing fills a local copy of the options and hands it
 * over only once every argument has been accepted; the first bad one, or a help request, ends the
 * pass with a message instead. StartupProblem works on finished options, so it runs after a
 * successful parse.
 */
#include "app/CommandLine.h"

#include "engine/text/NumberParse.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zereziv {

// The text must begin with "usage": main prints a message that begins so to stdout and exits with
// 0, and treats others as errors with status 2.
const char* Usage() {
    return "usage: zereziv [--headless] [--data-dir DIR] [--server URL] [--ca-file FILE] [--seed N]\n"
           "               [--frames N] [--screenshot FILE] [--scale F] [--script FILE] [--resources DIR]\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    GameOptions options;
    CommandLineResult result;
    auto fail = [&](const std::string& why) {
        result.message = why + "\n" + Usage();
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            result.message = Usage();
            return result;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        // The value is taken before the option is recognised. With nothing left to take, "--seed"
        // is told it needs a value, while a plain word such as "foo" is called an unknown
        // argument.
        auto text = value();
        if (!text) {
            return fail(arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument " + arg);
        }
        if (arg == "--data-dir") {
            options.dataDir = *text;
        } else if (arg == "--server") {
            options.server = *text;
        } else if (arg == "--ca-file") {
            options.caFile = *text;
        } else if (arg == "--screenshot") {
            options.screenshot = *text;
        } else if (arg == "--script") {
            options.script = *text;
        } else if (arg == "--resources") {
            options.resources = *text;
        } else if (arg == "--seed") {
            auto seed = engine::TryParseInt64(*text);
            // The range check comes before the cast, which would wrap 4294967296 to 0.
            if (!seed || *seed < 0 || *seed > UINT32_MAX) {
                return fail("--seed takes a whole number from 0 to 4294967295");
            }
            options.seed = static_cast<std::uint32_t>(*seed);
            options.seedGiven = true;
        } else if (arg == "--frames") {
            auto frames = engine::TryParseInt64(*text);
            if (!frames || *frames < 1) {
                return fail("--frames takes a positive whole number");
            }
            options.frames = *frames;
        } else if (arg == "--scale") {
            auto scale = engine::TryParseFloat(*text);
            // Written as a negated range so that a NaN, for which both comparisons are false, is
            // refused too.
            if (!scale || !(*scale > 0.05f && *scale <= 4.0f)) {
                return fail("--scale takes a number above 0.05 and at most 4");
            }
            options.scale = *scale;
        } else {
            return fail("unknown option " + arg);
        }
    }
    result.options = options;
    result.ok = true;
    return result;
}

std::string StartupProblem(const GameOptions& options) {
    if (options.caFile.empty()) {
        return {};
    }
    std::error_code error;
    // Checked before the open, since opening a folder for reading can succeed on POSIX systems.
    // The error_code form does not throw for a missing path: it answers false, and the open below
    // reports the reason.
    if (std::filesystem::is_directory(options.caFile, error)) {
        return "--ca-file \"" + options.caFile + "\" is a folder, not a certificate file\n";
    }
    std::ifstream file(options.caFile, std::ios::binary);
    if (!file) {
        return "--ca-file \"" + options.caFile + "\" cannot be read: " + std::strerror(errno) + "\n";
    }
    return {};
}

} // namespace zereziv
