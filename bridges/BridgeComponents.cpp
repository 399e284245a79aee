#include "bridges/BridgeComponents.h"

#include "bridges/Upltvmgr.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterBridgeComponents(engine::ComponentRegistry& registry) {
    registry.Register<Upltvmgr>("Upltvmgr", &Upltvmgr::Declare);
}

} // namespace zereziv
