#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the account panel, the lost-connection dialog and the hub with the fields their templates set.
void RegisterLoginComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
