#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace zereziv::SendMsg {

// Request bodies of the outfit upload, the likes and the rankings.

struct UpPicture {
    // The current outfit's item list, written with the items' own fields.
    nlohmann::ordered_json data;
};

struct Like {
    std::int32_t otherId = 0;
    // 0 when the like comes from a ranking row.
    std::int32_t ticket = 0;
};

struct LikeRank {
    std::int32_t page = 0;
};

struct LikeRankFind {
    std::int32_t otherId = 0;
};

struct OneRank {
    std::int32_t ranking = 0;
};

struct Honor {};

ZZ_JSON_RECORD(UpPicture, data)
ZZ_JSON_RECORD(Like, otherId, ticket)
ZZ_JSON_RECORD(LikeRank, page)
ZZ_JSON_RECORD(LikeRankFind, otherId)
ZZ_JSON_RECORD(OneRank, ranking)
ZZ_JSON_RECORD(Honor)

} // namespace zereziv::SendMsg
