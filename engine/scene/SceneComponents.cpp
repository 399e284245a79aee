/*
 * Registers Transform's local position, rotation and scale under short field names, each bound to
 * a getter and a setter, so that stored poses are relative to the parent.
 */
#include "engine/scene/SceneComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/MathFieldCodecs.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterSceneComponents() {
    ComponentRegistry::Global().Register<Transform>("Transform", [](ComponentType<Transform>& type) {
        type.Property<Vector3>("position", &Transform::localPosition, &Transform::SetLocalPosition)
            .Property<Quaternion>("rotation", &Transform::localRotation, &Transform::SetLocalRotation)
            .Property<Vector3>("scale", &Transform::localScale, &Transform::SetLocalScale);
    });
}

} // namespace engine
