#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace zereziv {

// A category page of a tab strip, shown and hidden through its own canvas group.
class EquipBase : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentType<EquipBase>& type);

    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The holder of the cells; the room pages use it.
    engine::Ref<engine::Transform> targetParent;

    void Start() override;

    // Shown: opaque, interactable, hit by taps; hidden: none of these.
    void Show(bool shown);

protected:
    void FindCanvasGroup();
};

} // namespace zereziv
