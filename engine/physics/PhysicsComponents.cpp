/*
 * Binds text names to the physics components in the global registry. Each Register call takes a
 * type's name and a callback that ties field names to member pointers.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MathFieldCodecs.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Rigidbody2D>("Rigidbody2D", [](ComponentType<Rigidbody2D>& type) {
        // The strings are the names that templates use, so a C++ member can be renamed freely,
        // while changing its string breaks templates that set it.
        type.Field("velocity", &Rigidbody2D::velocity).Field("gravityScale", &Rigidbody2D::gravityScale);
    });
    registry.Register<BoxCollider2D>("BoxCollider2D", [](ComponentType<BoxCollider2D>& type) {
        type.Field("size", &BoxCollider2D::size)
            .Field("offset", &BoxCollider2D::offset)
            .Field("bounciness", &BoxCollider2D::bounciness);
    });
    registry.Register<BoxCollider>("BoxCollider", [](ComponentType<BoxCollider>& type) {
        type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    });
}

} // namespace engine
