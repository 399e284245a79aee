#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the component types of the buy dialog and the suit shop, so that scene and template files can
// name them.
void RegisterShopComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
