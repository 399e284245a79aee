/*
 * Describes one store row, with three parallel pay ids and three parallel prices that are kept as
 * separate fields.
 */
#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One store offer: the ad-removal item (type 0) or a diamond pack (type 1).
struct Pay {
    std::int32_t id = 0;
    std::string GPPayId;
    std::string IOSPayId;
    std::string RMBPayId;
    std::string proName;
    std::string body;
    std::int32_t type = 0;
    // The prices are text, unlike diamond, so calculating with one needs parsing first.
    std::string price;
    std::string IOSprice;
    std::string RMBprice;
    std::int32_t diamond = 0;
    std::string icon;
    bool isHot = false;
    std::int32_t lanID = 0;
    bool isfirst = false;
    std::int32_t giftID = 0;
    std::int32_t support = 0;
};

// Members are listed by name, so a renamed or added field must be changed here too.
ZZ_JSON_RECORD(Pay, id, GPPayId, IOSPayId, RMBPayId, proName, body, type, price, IOSprice, RMBprice, diamond,
               icon, isHot, lanID, isfirst, giftID, support)

} // namespace zereziv
