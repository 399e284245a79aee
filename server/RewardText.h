#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// The reward lists that mails, tasks and timed orders carry as text: items joined by ";", each a
// currency type and a count joined by "*", e.g. "0*20;1*500". Types are 0 diamonds, 1 gold, 2 tickets;
// counts are positive. "" is no reward.
class RewardText {
public:
    struct Item {
        std::int32_t type = 0;
        std::int32_t count = 0;
        bool operator==(const Item&) const = default;
    };

    // Nothing for a text that is not such a list; the client reads nothing else.
    static std::optional<std::vector<Item>> Parse(std::string_view text);
    static std::string Format(const std::vector<Item>& items);
};

} // namespace zereziv::server
