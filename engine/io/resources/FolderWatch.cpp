/*
 * Tells which folders had entries added, removed or renamed, using Linux inotify. Watch registers
 * a folder on one shared descriptor, opened at first use, and files its path under the watch
 * number. TakeChanged empties the event queue without waiting and turns the numbers back into
 * paths.
 */
#include "engine/io/resources/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Names coming and going, not contents: writing to an existing file raises none of these.
constexpr std::uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

} // namespace

FolderWatch::~FolderWatch() {
    Close();
}

// The source is left with -1, so that its destructor does not close the descriptor now held here.
FolderWatch::FolderWatch(FolderWatch&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), failed_(other.failed_), folders_(std::move(other.folders_)) {}

FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
        failed_ = other.failed_;
        folders_ = std::move(other.folders_);
    }
    return *this;
}

void FolderWatch::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    folders_.clear();
}

bool FolderWatch::Watch(const std::string& folder) {
    // A failed start is remembered, so later calls return false without trying again.
    if (fd_ < 0 && !failed_) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        failed_ = fd_ < 0;
    }
    if (fd_ < 0) {
        return false;
    }
    const int wd = ::inotify_add_watch(fd_, folder.c_str(), kEntryChanges | kFolderGone | IN_ONLYDIR);
    if (wd < 0) {
        return false;
    }
    // The same folder reached by two paths, say through a link, gets the same number, so one
    // number can stand for several paths.
    folders_[wd].insert(folder);
    return true;
}

FolderWatch::Changes FolderWatch::TakeChanged() {
    Changes changes;
    if (fd_ < 0) {
        return changes;
    }
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        // The descriptor does not block, so an empty queue gives -1 and ends the loop.
        if (got <= 0) {
            return changes;
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // Events vary in length: a 16-byte header with a len of 16 moves on by 32 bytes.
            at += static_cast<ssize_t>(sizeof event + event.len);
            // Checked before the lookup, since an overflow event carries -1 and belongs to no
            // folder.
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                changes.all = true;
                continue;
            }
            const auto watched = folders_.find(event.wd);
            // Events can still arrive for a number already dropped, such as the IN_IGNORED that
            // follows a removed watch.
            if (watched == folders_.end()) {
                continue;
            }
            changes.folders.insert(changes.folders.end(), watched->second.begin(), watched->second.end());
            if ((event.mask & kFolderGone) != 0) {
                // A moved folder's watch would follow it to its new name.
                ::inotify_rm_watch(fd_, event.wd);
            }
            // IN_IGNORED means that the watch has ended, so its number is forgotten, after its
            // paths were reported above. The folder is not reported again until Watch is called
            // for it.
            if ((event.mask & (kFolderGone | IN_IGNORED)) != 0) {
                folders_.erase(watched);
            }
        }
    }
}

} // namespace engine
