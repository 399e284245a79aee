#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Tells which watched folders changed (an entry made, removed or renamed, or the folder itself gone) through
// Linux's inotify, so that a listing of a folder can be trusted without a look at the disk. The kernel queues
// a change as it happens, so a change made before TakeChanged is always among its answer.
class FolderWatch {
public:
    struct Changes {
        // The events overflowed the kernel's queue: any folder may have changed.
        bool all = false;
        std::vector<std::string> folders;
    };

    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    FolderWatch(FolderWatch&& other) noexcept;
    FolderWatch& operator=(FolderWatch&& other) noexcept;

    // False when the system gives no watch (no inotify, or its limits reached): the caller must look itself.
    bool Watch(const std::string& folder);
    // The folders that changed since the last call; a folder that went is no longer watched.
    Changes TakeChanged();

private:
    void Close();

    int fd_ = -1;
    bool failed_ = false;
    // One folder may be watched under several spellings of its path.
    std::map<int, std::set<std::string>> folders_;
};

} // namespace engine
