#pragma once

namespace engine {

// Registers Rigidbody2D, BoxCollider2D and BoxCollider with their fields so that templates can author them;
// idempotent.
void RegisterPhysicsComponents();

} // namespace engine
