// zereziv-server: the local game server. See server/LaunchOptions.h for the command line.

#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/LaunchOptions.h"
#include "server/ManualClock.h"
#include "server/PrivateFile.h"
#include "server/Rng.h"
#include "server/SecureRandom.h"
#include "server/Server.h"
#include "server/SystemClock.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include <pthread.h>

using namespace zereziv::server;

namespace {

// Builds what the server needs, runs it until a stop signal comes and returns the exit code.
// Failures leave as exceptions for main to report.
int Run(const LaunchOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, so the server's threads have these
    // signals blocked as well.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Config config = options.config ? Config::FromFile(*options.config) : Config{};
    Content content = Content::Load(options.content);
    Db db = Db::Open(options.db);

    SystemClock systemClock;
    // Under test control the clock is moved by the tests; it starts at the wall clock's time.
    std::unique_ptr<ManualClock> testClock =
        options.testControl ? std::make_unique<ManualClock>(systemClock.Now()) : nullptr;
    // The server works through this one reference, so both clocks are declared before it and
    // outlive it.
    Clock& clock = testClock ? static_cast<Clock&>(*testClock) : systemClock;
    // The random word is drawn even when a seed is given, but is then unused. The seed is logged
    // below, so that a run can be repeated with it.
    Rng rng(options.seed.value_or(SecureRandom::Word()));

    Server server(std::move(config), std::move(content), std::move(db), clock, rng);
    server.log().EchoTo(stderr);
    server.log().Note(fmt::format("gameplay seed {}", rng.Seed()));
    if (testClock) {
        std::string key = SecureRandom::Token();
        // Written before the server starts and before the port file, so a test that waits for the
        // port file finds the key in place.
        PrivateFile::Write(*options.testKeyFile, key, 0600);
        server.EnableTestControl(key, *testClock);
        server.log().Note("warning: test control is on; /__test/ answers holders of the key in " +
                          options.testKeyFile->string());
    }
    int port = server.Start(options.host, options.port);
    if (options.portFile) {
        // The port comes from Start's result, not from the options.
        PrivateFile::Write(*options.portFile, std::to_string(port) + "\n", 0644);
    }

    int received = 0;
    // Holds this thread until one of the two signals arrives.
    sigwait(&stopSignals, &received);
    server.log().Note(fmt::format("stopping on signal {}", received));
    server.Stop();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Parsing is inside the try as well, so a bad option and a failed start both print the error
    // with the usage and exit with 2.
    try {
        return Run(LaunchOptions::Parse(arguments));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zereziv-server: %s\n%.*s\n", error.what(),
                     static_cast<int>(LaunchOptions::Usage().size()), LaunchOptions::Usage().data());
        return 2;
    }
}
