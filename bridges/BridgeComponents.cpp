/*
 * Ties three bridge component types to their scene names; Upltvmgr also hands over its Declare
 * function, the others only a name.
 */
#include "bridges/BridgeComponents.h"

#include "bridges/AdsPanel.h"
#include "bridges/Upltvmgr.h"
#include "bridges/VideoButton.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterBridgeComponents(engine::ComponentRegistry& registry) {
    registry.Register<Upltvmgr>("Upltvmgr", &Upltvmgr::Declare);
    registry.Register<AdsPanel>("AdsPanel");
    registry.Register<VideoButton>("VideoButton");
}

} // namespace zereziv
