/*
 * Resolves the camera reference of the current raycast on each call.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Camera.h"

namespace engine {

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.camera.Get();
}

} // namespace engine
