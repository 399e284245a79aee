/*
 * Registers StartPanel under the name by which scene and template files refer to it.
 */
#include "features/HubComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/StartPanel.h"

namespace zereziv {

void RegisterHubComponents(engine::ComponentRegistry& registry) {
    registry.Register<StartPanel>("StartPanel");
}

} // namespace zereziv
