#pragma once

#include "server/FaultRule.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace zereziv::server {

// The fault rules of test control, matched in the order added; one rule per request. Also the waits of
// delayed and hanging replies, which end early when the rules are released or the server stops.
class FaultRules {
public:
    struct Fired {
        std::int64_t id = 0;
        FaultRule rule;
    };

    static constexpr std::chrono::seconds kLongestHang{120};

    std::int64_t Add(FaultRule rule);
    void Clear();
    std::vector<Fired> List() const;
    // The first rule for this path and player; counts its firing and drops it when spent.
    std::optional<Fired> Match(std::string_view path, std::optional<std::int32_t> pid);

    // How many releases there have been; a wait that starts from this count also ends for a release
    // that came after the count was taken but before the wait began.
    std::uint64_t Releases() const;
    // Waits up to the time given unless a release comes after `since`; false when it ended early.
    bool Wait(std::chrono::milliseconds time, std::uint64_t since);
    // Ends every wait in progress.
    void Release();
    // Ends every wait and makes later ones return at once, until Reopen.
    void Shutdown();
    void Reopen();

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Fired> rules_;
    std::int64_t nextId_ = 1;
    std::uint64_t releases_ = 0;
    bool shutdown_ = false;
};

} // namespace zereziv::server
