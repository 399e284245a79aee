#include "features/shop/ShopComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/shop/BuyLosePanel.h"
#include "features/shop/BuyPanel.h"
#include "features/shop/PayController.h"

namespace zereziv {

void RegisterShopComponents(engine::ComponentRegistry& registry) {
    registry.Register<PayController>("PayController");
    registry.Register<BuyPanel>("BuyPanel");
    registry.Register<BuyLosePanel>("BuyLosePanel");
}

} // namespace zereziv
