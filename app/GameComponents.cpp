#include "app/GameComponents.h"

#include "cafe/CafeComponents.h"
#include "core/CoreComponents.h"
#include "features/HubComponents.h"
#include "features/dressup/DressUpComponents.h"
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
    RegisterDressUpComponents(registry);
    cafe::RegisterCafeComponents(registry);
}

} // namespace zereziv
