/*
 * Collects the clouds below this object in Awake and passes each Open or Close call on to them.
 * The object's own name decides whether a call replays the moves or runs them backwards, so
 * renaming the object can reverse the transition.
 */
#include "core/CloundLaunchAni.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/CanvasSortLayer.h"
#include "engine/scene/GameObject.h"

namespace zereziv {

void CloundLaunchAni::Declare(engine::ComponentType<CloundLaunchAni>& type) {
    type.Method("Open", &CloundLaunchAni::Open).Method("Close", &CloundLaunchAni::Close);
}

void CloundLaunchAni::Awake() {
    childArray.clear();
    // The children of a scene being loaded wake after their parent, so inactive ones are looked at too.
    for (CanvasSortLayer* cloud : gameObject().GetComponentsInChildren<CanvasSortLayer>(true)) {
        childArray.emplace_back(cloud);
        // Builds the cloud's sequence here, so it exists before Open or Close uses it.
        cloud->OnAwake();
    }
}

void CloundLaunchAni::Open() {
    const bool closeObject = gameObject().name() == CloseName;
    for (const auto& ref : childArray) {
        // A cloud destroyed since Awake gives nullptr and is skipped.
        if (CanvasSortLayer* cloud = ref.Get()) {
            if (closeObject) {
                cloud->InitClose_Open();
            } else {
                cloud->InitOpen_Open();
            }
        }
    }
}

void CloundLaunchAni::Close() {
    const bool closeObject = gameObject().name() == CloseName;
    for (const auto& ref : childArray) {
        if (CanvasSortLayer* cloud = ref.Get()) {
            if (closeObject) {
                cloud->InitClose_Close();
            } else {
                cloud->InitOpen_Close();
            }
        }
    }
}

} // namespace zereziv
