#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// The rewards of one rank range of the like ranking: three pairs of reward type and amount.
struct LikeReward {
    std::int32_t languageid = 0;
    std::int32_t likedType0 = 0;
    std::int32_t likedRewad0 = 0;
    std::int32_t likedType1 = 0;
    std::int32_t likedRewad1 = 0;
    std::int32_t likedType2 = 0;
    std::int32_t likedRewad2 = 0;
};

ZZ_JSON_RECORD(LikeReward, languageid, likedType0, likedRewad0, likedType1, likedRewad1, likedType2,
               likedRewad2)

} // namespace zereziv
