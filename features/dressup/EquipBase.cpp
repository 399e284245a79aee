/*
 * Shows and hides a page while its object stays active: opacity, input and raycasts change
 * together on the canvas group that Start looks up. Before that lookup, or on an object without a
 * group, Show does nothing.
 */
#include "features/dressup/EquipBase.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFieldCodecs.h"

namespace zereziv {

void EquipBase::Declare(engine::ComponentType<EquipBase>& type) {
    type.Field("targetParent", &EquipBase::targetParent);
}

// A derived page that overrides Start has to call FindCanvasGroup itself, as ScrollItem does.
void EquipBase::Start() {
    FindCanvasGroup();
}

void EquipBase::FindCanvasGroup() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        engine::Debug::LogError("EquipBase: the page \"" + gameObject().name() + "\" has no CanvasGroup");
    }
}

void EquipBase::Show(bool shown) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

} // namespace zereziv
