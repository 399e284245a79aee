#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One ball level ("Table/Wox_ballBase"); an amount as base and weight is base x 1000^weight.
struct Qam_BallObject {
    std::int32_t ballLv = 0;
    // Text id.
    std::int32_t name = 0;
    // Text id.
    std::int32_t description = 0;
    float goldPriceBase = 0.0f;
    std::int32_t goldPriceWeight = 0;
    std::int32_t modelId = 0;
    // Its digits name the sprite of the skin picture.
    std::int32_t textureId = 0;
    // Its digits name the sprite of the ball.
    std::int32_t plan = 0;
    // Price growth per purchase.
    float index = 1.0f;
    std::int32_t diamondPrice = 0;
    std::int32_t diamondReward = 0;
    // Seconds per income cycle.
    float returnsTime = 1.0f;
    float goldRewardBase = 0.0f;
    std::int32_t goldRewardWeight = 0;
    // Experience of merging two balls of this level.
    float exp = 0.0f;
};

ZZ_JSON_RECORD(Qam_BallObject, ballLv, name, description, goldPriceBase, goldPriceWeight, modelId, textureId,
               plan, index, diamondPrice, diamondReward, returnsTime, goldRewardBase, goldRewardWeight, exp)

} // namespace zereziv
