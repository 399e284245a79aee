/*
 * Formats log lines, replaces tokens by short hash tags, and keeps the latest lines in a bounded
 * queue. Add and Note both end in Write, which takes the lock; they log what they are given, so a
 * token has to be turned into its tag before the call.
 */
#include "server/RequestLog.h"

#include "server/Sha256.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace zereziv::server {

std::string RequestLog::TokenTag(std::string_view token) {
    if (token.empty()) {
        return "tok:-";
    }
    return "tok:" + Sha256::Hex(Sha256::Of(token)).substr(0, 8);
}

std::string RequestLog::Redacted(std::string_view text) {
    constexpr std::size_t kTokenLength = 32;
    auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isHex(text[i])) {
            out += text[i++];
            continue;
        }
        // The run is measured to its end before its length is judged, so 32 digits inside a longer
        // run, such as a 64-digit hash, are left as they are.
        std::size_t end = i;
        while (end < text.size() && isHex(text[end])) {
            ++end;
        }
        std::string_view run = text.substr(i, end - i);
        out += run.size() == kTokenLength ? TokenTag(run) : std::string(run);
        i = end;
    }
    return out;
}

// The time is printed in UTC, and the duration goes from microseconds to milliseconds: 1234
// becomes "1.234ms".
void RequestLog::Add(const Request& request) {
    auto when = static_cast<std::time_t>(request.time);
    Write(fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {} {} pid={} code={} http={} {:.3f}ms {}", fmt::gmtime(when),
                      request.method, request.path, request.pid,
                      request.code ? std::to_string(*request.code) : std::string("-"), request.status,
                      static_cast<double>(request.duration.count()) / 1000.0, request.tokenTag));
}

void RequestLog::Note(std::string_view text) {
    Write(std::string(text));
}

// The stream is not owned: it must stay open until another call replaces it.
void RequestLog::EchoTo(std::FILE* stream) {
    std::lock_guard lock(mutex_);
    echo_ = stream;
}

std::vector<std::string> RequestLog::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

// Echo and queue share one lock, so both show the lines in the same order. Past capacity_ the
// oldest lines go first.
void RequestLog::Write(std::string line) {
    std::lock_guard lock(mutex_);
    if (echo_ != nullptr) {
        std::fprintf(echo_, "%s\n", line.c_str());
        std::fflush(echo_);
    }
    lines_.push_back(std::move(line));
    while (lines_.size() > capacity_) {
        lines_.pop_front();
    }
}

} // namespace zereziv::server
