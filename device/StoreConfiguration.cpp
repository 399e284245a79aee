/*
 * Keeps ids unique in products_ by updating a known product in place; returning *this lets calls
 * be chained.
 */
#include "device/StoreConfiguration.h"

namespace engine::device {

StoreConfiguration& StoreConfiguration::AddProduct(const std::string& id, ProductType type) {
    for (auto& product : products_) {
        if (product.id == id) {
            product.type = type;
            return *this;
        }
    }
    products_.push_back({id, type});
    return *this;
}

} // namespace engine::device
