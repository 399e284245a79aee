#include "server/Journal.h"

#include <fmt/format.h>

namespace zereziv::server {

void Journal::Add(std::int64_t time, std::string_view kind, std::int32_t pid, std::string_view path,
                  std::string detail) {
    std::lock_guard lock(mutex_);
    entries_.push_back({nextSeq_++, time, std::string(kind), pid, std::string(path), std::move(detail)});
    while (entries_.size() > capacity_) {
        entries_.pop_front();
    }
}

std::vector<Journal::Entry> Journal::Entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::size_t Journal::Count(std::string_view kind, std::int32_t pid) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& entry : entries_) {
        count += entry.kind == kind && (pid == 0 || entry.pid == pid) ? 1 : 0;
    }
    return count;
}

std::string Journal::Text() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const auto& entry : entries_) {
        text += fmt::format("{} {} {} {} {} {}\n", entry.seq, entry.time, entry.kind, entry.pid,
                            entry.path.empty() ? "-" : entry.path, entry.detail);
    }
    return text;
}

} // namespace zereziv::server
