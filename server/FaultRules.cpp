/*
 * Keeps the fault rules and the waits of held replies under one mutex. Match and List hand out
 * copies, so callers use them without the lock. A waiter passes in a count it got from Releases,
 * and any later change of that count ends its wait.
 */
#include "server/FaultRules.h"

namespace zereziv::server {

std::int64_t FaultRules::Add(FaultRule rule) {
    std::lock_guard lock(mutex_);
    rules_.push_back({nextId_, std::move(rule)});
    return nextId_++;
}

void FaultRules::Clear() {
    std::lock_guard lock(mutex_);
    rules_.clear();
}

std::vector<FaultRules::Fired> FaultRules::List() const {
    std::lock_guard lock(mutex_);
    return rules_;
}

std::optional<FaultRules::Fired> FaultRules::Match(std::string_view path, std::optional<std::int32_t> pid) {
    std::lock_guard lock(mutex_);
    for (auto it = rules_.begin(); it != rules_.end(); ++it) {
        // A rule with a pid never meets a request whose player is unknown.
        if (it->rule.path != path || (it->rule.pid && it->rule.pid != pid)) {
            continue;
        }
        // Copied before the erase below can destroy it, so it shows the count before this firing:
        // a rule with times 2 comes out as 2, then as 1, and is gone.
        Fired fired = *it;
        if (it->rule.times > 0 && --it->rule.times == 0) {
            rules_.erase(it);
        }
        return fired;
    }
    return std::nullopt;
}

std::uint64_t FaultRules::Releases() const {
    std::lock_guard lock(mutex_);
    return releases_;
}

bool FaultRules::Wait(std::chrono::milliseconds time, std::uint64_t since) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's result, true for an early end, hence the negation.
    return !released_.wait_for(lock, time, [&] { return shutdown_ || releases_ != since; });
}

void FaultRules::Release() {
    {
        std::lock_guard lock(mutex_);
        ++releases_;
    }
    // Notified after unlocking, so a woken waiter can take the mutex at once.
    released_.notify_all();
}

void FaultRules::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
    }
    released_.notify_all();
}

void FaultRules::Reopen() {
    std::lock_guard lock(mutex_);
    shutdown_ = false;
}

} // namespace zereziv::server
