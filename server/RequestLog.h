#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// The server's log: one line per request and a few notes (start-up, content digests). A token never
// appears in it, only "tok:" and the first 8 hex digits of its SHA-256. Lines are kept in memory for
// tests and can be echoed to a stream.
class RequestLog {
public:
    struct Request {
        std::int64_t time = 0;
        std::string method;
        std::string path;
        // 0 when the request named no valid player.
        std::int32_t pid = 0;
        // The reply code; none for answers without a game reply (404, 405, 413).
        std::optional<std::int32_t> code;
        int status = 0;
        std::chrono::microseconds duration{0};
        std::string tokenTag;
    };

    explicit RequestLog(std::size_t capacity = 100000) : capacity_(capacity) {}

    // "tok:" + the first 8 hex digits of SHA-256(token); "tok:-" without a token.
    static std::string TokenTag(std::string_view token);
    // The text with every token in it (a run of exactly 32 lowercase hex digits, as tokens are written)
    // replaced by its tag.
    static std::string Redacted(std::string_view text);

    void Add(const Request& request);
    void Note(std::string_view text);
    // nullptr stops the echo.
    void EchoTo(std::FILE* stream);

    std::vector<std::string> Lines() const;

private:
    void Write(std::string line);

    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::FILE* echo_ = nullptr;
};

} // namespace zereziv::server
