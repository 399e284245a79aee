#pragma once

#include "zereziv/records/SuitJsonObject.h"

#include <cstdint>
#include <optional>

namespace zereziv::server {

// What the suit shop charges for a suit, computed exactly as the client checks it before it sends the
// purchase, so that a purchase the client allows is never refused for a price mismatch.
class SuitPrice {
public:
    // wishDiscount: the percentage the shop shows for a wish-only suit, when it lists one.
    static std::int32_t Of(const SuitJsonObject& suit, std::optional<std::int32_t> wishDiscount,
                           bool subscriber);
    // The client's float arithmetic: (int)((float)(100 - d) / 100f * (float)price).
    static std::int32_t Discounted(std::int32_t price, std::int32_t discount);
};

} // namespace zereziv::server
