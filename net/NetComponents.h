#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// Declares the server client's component types (HttpManager, CloudMsg, SDKController) for scene and
// template files; calling it again changes nothing.
void RegisterNetComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
