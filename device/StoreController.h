#pragma once

#include "device/StoreProduct.h"

#include <string>
#include <vector>

namespace engine::device {

class StoreController {
public:
    virtual ~StoreController() = default;
    // The configured products, in configuration order.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
};

} // namespace engine::device
