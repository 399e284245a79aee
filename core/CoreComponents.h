#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the component types of the app core, so that scene and template
// files can name them. Runs before the first scene loads; calling it again changes nothing.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
