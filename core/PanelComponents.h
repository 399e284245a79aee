#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the panel buttons, so that scene and template files can author them.
void RegisterPanelComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
