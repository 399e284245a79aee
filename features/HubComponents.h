#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the component types of the hub, so that scene and template files can name them.
void RegisterHubComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
