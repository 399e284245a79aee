#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the component types of every folder of the game, so that scene and template files can name
// them. Runs before the first scene loads; calling it again changes nothing.
void RegisterGameComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
