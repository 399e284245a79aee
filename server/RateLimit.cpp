#include "server/RateLimit.h"

#include <iterator>

namespace zereziv::server {

namespace {

// Past this many players in the table, windows of earlier seconds are dropped.
constexpr std::size_t kPruneAbove = 4096;

} // namespace

bool RateLimit::Admit(std::int32_t pid, std::int64_t second) {
    std::lock_guard lock(mutex_);
    if (windows_.size() > kPruneAbove) {
        for (auto it = windows_.begin(); it != windows_.end();) {
            it = it->second.second < second ? windows_.erase(it) : std::next(it);
        }
    }
    Window& window = windows_[pid];
    if (window.second != second) {
        window = {second, 0};
    }
    ++window.count;
    return window.count <= perSecond_;
}

} // namespace zereziv::server
