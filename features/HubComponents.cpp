#include "features/HubComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterHubComponents(engine::ComponentRegistry& /*registry*/) {}

} // namespace zereziv
