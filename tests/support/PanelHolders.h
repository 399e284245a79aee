#pragma once

namespace engine {
class World;
}

namespace zereziv::testing {

// The dress-up scene's nodes that the shared object, the hub and the account panel put their panels under:
// "ZezevodOvivObject" with the canvases "DefaultCanvas" and "Before", each holding a hidden dimming "mask".
void MakePanelHolders(engine::World& world);

} // namespace zereziv::testing
