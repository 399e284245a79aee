/*
 * Ties a panel to the controller and to its mask. Awake registers the panel, Start records its
 * place among its siblings, and Mask uses that place, so the index must be recorded before the
 * mask is shown.
 */
#include "core/PanelBase.h"

#include "core/PanelController.h"
#include "core/PanelMask.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace zereziv {

// The controller calls the plain form first and then this one, so a panel that overrides just the
// plain form also lands here.
void PanelBase::OP_OnPanelExitToNext(PanelBase& /*panelBase*/) {
    engine::Debug::Log("noImp" + engine::EnumToString(MyType()));
}

void PanelBase::CP_OnPanelEnterFromNext(PanelBase& /*panelBase*/) {
    engine::Debug::Log("noImp" + engine::EnumToString(MyType()));
}

void PanelBase::Mask(bool active) {
    if (!active) {
        PanelMask::Hide(*this, MaskDic);
        return;
    }
    if (engine::Image* mask = PanelMask::Find(*this, MaskDic, "panel " + engine::EnumToString(MyType()))) {
        // A panel recorded at index 3 gets its mask at index 2.
        mask->transform().SetSiblingIndex(indexSum - 1);
        mask->SetEnabled(true);
    }
}

void PanelBase::RecordSiblingIndex() {
    indexSum = transform().GetSiblingIndex();
}

void PanelBase::Awake() {
    PanelController::Instance()->PanelInit(MyType(), this);
    OnPanelCreated();
}

void PanelBase::Start() {
    RecordSiblingIndex();
}

} // namespace zereziv
