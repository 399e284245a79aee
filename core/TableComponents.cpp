#include "core/TableComponents.h"

#include "core/JsonManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterTableComponents(engine::ComponentRegistry& registry) {
    // Nothing of it is set from scene data.
    registry.Register<JsonManager>("JsonManager");
}

} // namespace zereziv
