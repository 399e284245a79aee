#pragma once

#include "server/Journal.h"
#include "server/ManualClock.h"
#include "server/Sha256.h"

#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

// Control of a running server for tests of the game against it, served under "/__test/" on the same
// listener only when switched on, and only to requests whose header "X-Test-Key" holds the key.
// Anything else there answers 404, as if the paths did not exist.
//   POST /__test/clock    {"advance_s": N} or {"set": N} or {}  ->  {"now": N}
//   POST /__test/journal  {}                                    ->  {"entries": [{seq, time, kind, pid, path,
//   detail}]}
class TestControl {
public:
    struct Answer {
        int status = 404;
        std::string body;
    };

    TestControl(std::string_view key, ManualClock& clock, const Journal& journal)
        : keyHash_(Sha256::Of(key)), clock_(clock), journal_(journal) {}

    Answer Handle(std::string_view path, std::optional<std::string_view> key, std::string_view body) const;

private:
    Answer Clock(std::string_view body) const;
    Answer JournalEntries() const;

    Sha256::Digest keyHash_;
    ManualClock& clock_;
    const Journal& journal_;
};

} // namespace zereziv::server
