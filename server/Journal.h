#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// What the server did and why, for tests and test control: while test control is on, every game request
// with its headers, body, applied fault rule, code, status and reply (kind "request"); and always the
// decisions taken on the way: logins
// per pid, refused requests with their reason, expired and forged tokens, relogin windows. Tokens never
// appear in it: wherever one would, its tag stands instead (see RequestLog::Redacted).
class Journal {
public:
    struct Entry {
        std::int64_t seq = 0;
        std::int64_t time = 0;
        std::string kind;
        std::int32_t pid = 0;
        std::string path;
        std::string detail;
        // Requests only.
        std::string headers;
        std::string body;
        std::string rule;
        std::optional<std::int32_t> code;
        int status = 0;
        std::string reply;
    };
    // Bodies and replies are kept up to this many bytes.
    static constexpr std::size_t kMaxKeptText = 4096;

    // Keeps the newest entries up to this many.
    explicit Journal(std::size_t capacity = 100000) : capacity_(capacity) {}

    void Add(std::int64_t time, std::string_view kind, std::int32_t pid, std::string_view path,
             std::string detail);

    // Texts are redacted and shortened here.
    void AddRequest(Entry entry);

    std::vector<Entry> Entries() const;
    // Entries of one kind, for one pid when pid is not 0.
    std::size_t Count(std::string_view kind, std::int32_t pid = 0) const;
    // One line per entry: "seq time kind pid path detail".
    std::string Text() const;

private:
    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
    std::int64_t nextSeq_ = 1;
};

} // namespace zereziv::server
