#include "app/GameComponents.h"

#include "cafe/CafeComponents.h"
#include "core/CoreComponents.h"
#include "features/HubComponents.h"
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
    cafe::RegisterCafeComponents(registry);
    RegisterMergeCoreComponents(registry);
}

} // namespace zereziv
