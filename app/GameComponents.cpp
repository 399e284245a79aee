/*
 * Passes the one registry it is given to the register function of each group of components, and
 * keeps no state of its own.
 */
#include "app/GameComponents.h"

#include "bridges/BridgeComponents.h"
#include "cafe/CafeComponents.h"
#include "core/CoreComponents.h"
#include "features/HubComponents.h"
#include "features/dressup/DressUpComponents.h"
#include "features/shop/ShopComponents.h"
#include "merge/core/MergeCoreComponents.h"
#include "net/LoginComponents.h"
#include "net/NetComponents.h"
#include "zereziv/DollComponents.h"

namespace zereziv {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterNetComponents(registry);
    RegisterLoginComponents(registry);
    RegisterDollComponents(registry);
    RegisterHubComponents(registry);
    RegisterBridgeComponents(registry);
    RegisterShopComponents(registry);
    RegisterDressUpComponents(registry);
    // This function lives in the nested namespace cafe, so it needs the qualifier that the others
    // do without.
    cafe::RegisterCafeComponents(registry);
    RegisterMergeCoreComponents(registry);
}

} // namespace zereziv
