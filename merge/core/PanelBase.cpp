/*
 * Enters each panel in the controller's registry as it wakes and keeps the dimming mask directly
 * beneath it. Awake registers and then builds the panel, Start records its place among its
 * siblings, and Mask derives the mask's place from that record. The two callbacks that take a
 * panel just log a line unless a panel overrides them.
 */
#include "merge/core/PanelBase.h"

#include "core/PanelMask.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "merge/core/PanelController.h"

namespace zereziv::Qam_Cat {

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
    engine::Image* mask = PanelMask::Find(*this, MaskDic, "merge panel " + engine::EnumToString(MyType()));
    if (mask == nullptr) {
        return;
    }
    // Counts on RecordSiblingIndex having run: a panel at index 5 with sorting order 10 gets its
    // mask at 4 and 9.
    mask->transform().SetSiblingIndex(indexSum - 1);
    mask->SetEnabled(true);
    if (auto* canvas = mask->GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(sort - 1);
    }
}

void PanelBase::RecordSiblingIndex() {
    indexSum = transform().GetSiblingIndex();
    if (const auto* canvas = GetComponent<engine::Canvas>()) {
        sort = canvas->sortingOrder();
    }
}

void PanelBase::Awake() {
    PanelController::Instance()->PanelInit(MyType(), this);
    OnPanelCreated();
}

void PanelBase::Start() {
    RecordSiblingIndex();
}

} // namespace zereziv::Qam_Cat
