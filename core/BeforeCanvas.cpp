/*
 * Publishes the canvas through a static reference, which the latest Awake overwrites, and
 * registers its animation field by name.
 */
#include "core/BeforeCanvas.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/CloundLaunchAni.h"
#include "engine/scene/FieldCodec.h"

namespace zereziv {

void BeforeCanvas::Declare(engine::ComponentType<BeforeCanvas>& type) {
    type.Field("cloundLaunchAni", &BeforeCanvas::cloundLaunchAni);
}

void BeforeCanvas::Awake() {
    instance = this;
}

} // namespace zereziv
