#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// What the server decided and why, for tests and test control: logins per pid, refused requests with
// their reason, expired and forged tokens, relogin windows. Entries never hold a token or a request body.
class Journal {
public:
    struct Entry {
        std::int64_t seq = 0;
        std::int64_t time = 0;
        std::string kind;
        std::int32_t pid = 0;
        std::string path;
        std::string detail;
    };

    // Keeps the newest entries up to this many.
    explicit Journal(std::size_t capacity = 100000) : capacity_(capacity) {}

    void Add(std::int64_t time, std::string_view kind, std::int32_t pid, std::string_view path,
             std::string detail);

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
