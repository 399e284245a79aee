#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

namespace zereziv::server {

// Outcomes that test control sets for the next random draws, taken in the order given.
class ForcedOutcomes {
public:
    enum class Kind {
        // The wheel slot of the next spin, 0 to 7.
        WheelSlot,
        // The next wish: 3 a missing piece of the wish suit, 0 to 2 that currency.
        Wish,
        // The next cafe earning of a table: every unpaid meal is due and pays this many coins.
        CafeEarning,
    };

    void Push(Kind kind, std::int32_t outcome);
    std::optional<std::int32_t> Take(Kind kind);
    void Clear();

private:
    std::mutex mutex_;
    std::map<Kind, std::deque<std::int32_t>> queues_;
};

} // namespace zereziv::server
