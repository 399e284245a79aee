#pragma once

#include <string>

namespace engine::device {

enum class ProductType { Consumable, NonConsumable, Subscription };

// A product as the store's controller lists it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    // False for a configured product the catalogue does not sell.
    bool availableToPurchase = false;
    bool hasReceipt = false;
    // The store's proof of purchase: never logged nor journaled.
    std::string receipt;
    std::string transactionId;
    std::string isoCurrencyCode;
    // The local price as decimal text, e.g. "1.99".
    std::string localizedPrice;
    std::string localizedTitle;
};

} // namespace engine::device
