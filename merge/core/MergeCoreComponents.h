#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// The merge scene's components.
void RegisterMergeCoreComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
