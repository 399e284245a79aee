/*
 * Installs signal handlers that only raise a flag, which a loop polls between frames. The flag and
 * the saved handlers are shared by the whole process, so only one StopSignal should exist at a
 * time.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace zereziv {
namespace {

// A volatile sig_atomic_t is a type that the language lets a signal handler write.
volatile std::sig_atomic_t raised = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

void OnSignal(int /*signal*/) { raised = 1; }

} // namespace

StopSignal::StopSignal() {
    raised = 0;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

StopSignal::~StopSignal() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool StopSignal::Raised() { return raised != 0; }

} // namespace zereziv
