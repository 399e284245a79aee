/*
 * Journals each address and, if enabled, starts an opener process for web addresses. Launch stores
 * the child's process id, and Reap runs before each launch and at destruction, so ended children
 * do not pile up as zombies.
 */
#include "device/LocalBrowser.h"

#include "engine/core/Debug.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::device {
namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

LocalBrowser::LocalBrowser(Journal& journal, bool useOpener, std::string opener)
    : journal_(journal), useOpener_(useOpener), opener_(std::move(opener)) {}

LocalBrowser::~LocalBrowser() {
    Reap();
}

void LocalBrowser::OpenUrl(const std::string& url) {
    journal_.Record(Sink, "OpenURL", {url});
    Reap();
    if (useOpener_ && IsWebAddress(url)) {
        Launch(url);
    }
}

void LocalBrowser::Launch(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With its input on /dev/null, the opener cannot take terminal input from this program.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv needs writable character pointers, hence the copies.
    std::string program = opener_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (error != 0) {
        Debug::LogWarning(fmt::format("Browser: cannot start '{}': {}", opener_, std::strerror(error)));
        return;
    }
    children_.push_back(child);
    journal_.Record(Sink, "Opener", {opener_, url});
}

void LocalBrowser::Reap() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // Zero means still running and keeps the id; an ended child or a failed wait drops it.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace engine::device
