#pragma once

#include "server/Db.h"

#include <cstdint>
#include <string_view>

namespace zereziv::server {

// The players' mail: status 0 unclaimed, 1 claimed; deleted mails stay stored but are not listed.
class Mailbox {
public:
    static constexpr std::int32_t kUnclaimed = 0;
    static constexpr std::int32_t kClaimed = 1;

    // Returns the new mail's id. reward is a reward text ("0*20;1*500", "" for none).
    static std::int32_t Send(Db& db, std::int32_t pid, std::string_view title, std::string_view content,
                             std::string_view reward, std::int64_t now);
    // An unclaimed mail with a reward exists (the hub's mail marker).
    static bool AnyReward(Db& db, std::int32_t pid);
};

} // namespace zereziv::server
