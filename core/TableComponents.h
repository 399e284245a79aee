#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the table loader's component types, so that scene files can name them.
void RegisterTableComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
