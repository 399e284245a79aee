#pragma once

#include "engine/io/json/JsonRecord.h"
#include "merge/core/TaskType.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One task or achievement ("Table/Wox_ach").
struct Qam_AchieveObject {
    std::int32_t Id = 0;
    // Sprite name.
    std::string image;
    std::int32_t ballLv = 0;
    // Text ids.
    std::int32_t name = 0;
    std::int32_t doc = 0;
    TaskType type = TaskType::Achieve;
    // The count to reach.
    std::int32_t sum = 0;
    // The id of the counter the row reads.
    std::int32_t lv = 0;
    std::int32_t diamondReward = 0;
    std::int32_t goldReward = 0;
};

ZZ_JSON_RECORD(Qam_AchieveObject, Id, image, ballLv, name, doc, type, sum, lv, diamondReward, goldReward)

} // namespace zereziv
