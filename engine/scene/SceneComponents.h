#pragma once

namespace engine {

// Registers the scene's own component types (Transform) with the component registry; idempotent.
void RegisterSceneComponents();

} // namespace engine
