/*
 * Binds the component classes of the shop to the names used in scene data, so a name changed here
 * must change there too.
 */
#include "features/shop/ShopComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/shop/BuyLosePanel.h"
#include "features/shop/BuyPanel.h"
#include "features/shop/DetailPanel.h"
#include "features/shop/PayController.h"
#include "features/shop/ShopButton.h"
#include "features/shop/ShopPanel.h"
#include "features/shop/SuitItem.h"

namespace zereziv {

void RegisterShopComponents(engine::ComponentRegistry& registry) {
    registry.Register<PayController>("PayController");
    registry.Register<BuyPanel>("BuyPanel");
    registry.Register<BuyLosePanel>("BuyLosePanel");
    registry.Register<ShopPanel>("ShopPanel");
    // Passing Declare hands the registry the fields that scene data may fill; the registrations
    // without it supply no such list.
    registry.Register<ShopButton>("ShopButton", &ShopButton::Declare);
    registry.Register<SuitItem>("SuitItem", &SuitItem::Declare);
    registry.Register<DetailPanel>("DetailPanel");
}

} // namespace zereziv
