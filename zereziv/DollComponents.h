#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the component types of the doll, its tints and its backgrounds, so that scene and template
// files can name them.
void RegisterDollComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
