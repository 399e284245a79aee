#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv::cafe {

// The cafe's components, by the names the scene files use.
void RegisterCafeComponents(engine::ComponentRegistry& registry);

} // namespace zereziv::cafe
