#include "zereziv/DollComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterDollComponents(engine::ComponentRegistry& /*registry*/) {}

} // namespace zereziv
