#pragma once

#include "device/StoreProduct.h"

#include <string>
#include <vector>

namespace engine::device {

// The products a game declares before it initialises the store, in declaration order.
class StoreConfiguration {
public:
    struct Product {
        std::string id;
        ProductType type;
    };

    // A configuration with the standard purchasing module and no products yet.
    static StoreConfiguration Standard() { return StoreConfiguration(); }

    // A second product with the same id replaces the first one's type and keeps its place.
    StoreConfiguration& AddProduct(const std::string& id, ProductType type);

    const std::vector<Product>& Products() const { return products_; }

private:
    std::vector<Product> products_;
};

} // namespace engine::device
