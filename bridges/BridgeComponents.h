#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// The components of the game's bridges to the phone's services, by the names the scene files use.
void RegisterBridgeComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
