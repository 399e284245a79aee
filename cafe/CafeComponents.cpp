/*
 * Ties each scene component name to its class and its Declare function, which lists the fields a
 * scene can set.
 */
#include "cafe/CafeComponents.h"

#include "cafe/Controller.h"
#include "cafe/InterimLeaveButton.h"

#include "engine/scene/ComponentRegistry.h"

namespace zereziv::cafe {

void RegisterCafeComponents(engine::ComponentRegistry& registry) {
    registry.Register<Controller>("Controller", &Controller::Declare);
    registry.Register<InterimLeaveButton>("InterimLeaveButton", &InterimLeaveButton::Declare);
}

} // namespace zereziv::cafe
