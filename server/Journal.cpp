/*
 * Keeps a bounded, numbered record of events in memory. Add and AddRequest append at the back and
 * drop the oldest from the front; the readers copy, count or format what is left. One mutex covers
 * the queue and the counter, so queue order and seq order agree.
 */
#include "server/Journal.h"

#include "server/RequestLog.h"

#include <fmt/format.h>

namespace zereziv::server {

void Journal::Add(std::int64_t time, std::string_view kind, std::int32_t pid, std::string_view path,
                  std::string detail) {
    // Unlike AddRequest, this stores detail as it is passed, so a caller puts a token's tag there,
    // not the token.
    std::lock_guard lock(mutex_);
    Entry entry;
    entry.seq = nextSeq_++;
    entry.time = time;
    entry.kind = std::string(kind);
    entry.pid = pid;
    entry.path = std::string(path);
    entry.detail = std::move(detail);
    entries_.push_back(std::move(entry));
    while (entries_.size() > capacity_) {
        entries_.pop_front();
    }
}

void Journal::AddRequest(Entry entry) {
    auto keep = [](const std::string& text) {
        // Redacts before cutting: a token cut in two at the limit might no longer be recognised.
        // The dots come on top, so a shortened text has kMaxKeptText + 3 bytes.
        std::string redacted = RequestLog::Redacted(text);
        if (redacted.size() > kMaxKeptText) {
            redacted.resize(kMaxKeptText);
            redacted += "...";
        }
        return redacted;
    };
    entry.kind = "request";
    entry.body = keep(entry.body);
    entry.reply = keep(entry.reply);
    entry.headers = RequestLog::Redacted(entry.headers);
    // Locked only now, so that redacting long texts does not hold up other threads.
    std::lock_guard lock(mutex_);
    entry.seq = nextSeq_++;
    entries_.push_back(std::move(entry));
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
        // Dropped entries are not counted, so the result can fall as new ones arrive.
        count += entry.kind == kind && (pid == 0 || entry.pid == pid) ? 1 : 0;
    }
    return count;
}

std::string Journal::Text() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const auto& entry : entries_) {
        // An empty path becomes "-" so that the columns after it keep their places.
        text += fmt::format("{} {} {} {} {} {}", entry.seq, entry.time, entry.kind, entry.pid,
                            entry.path.empty() ? "-" : entry.path, entry.detail);
        if (entry.kind == "request") {
            text += fmt::format("[{}] {} rule={} code={} http={} -> {}", entry.headers, entry.body,
                                entry.rule.empty() ? "-" : entry.rule,
                                entry.code ? std::to_string(*entry.code) : std::string("-"), entry.status,
                                entry.reply);
        }
        text += "\n";
    }
    return text;
}

} // namespace zereziv::server
