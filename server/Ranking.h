#pragma once

#include "server/Content.h"
#include "server/Db.h"

#include "net/messages/BackMsgSocial.h"

#include <cstdint>
#include <vector>

namespace zereziv::server {

// The like ranking of a week: every player with an uploaded outfit, ordered by the likes received that
// week (most first), then by upload time, then by pid. Places count from 1.
class Ranking {
public:
    struct Entry {
        std::int32_t pid = 0;
        std::int32_t likes = 0;
    };
    static constexpr std::int32_t kPageSize = 6;

    static std::vector<Entry> Of(Db& db, std::int64_t week);
    // The ranked players of a finished week: those liked that week, in the same order.
    static std::vector<Entry> Liked(Db& db, std::int64_t week);
    // The record of a ranked player, as every ranking reply shows it.
    static BackMsg::LikeRank::Data::Rank Record(Db& db, const Content& content, const Entry& entry);
};

} // namespace zereziv::server
