#include "merge/core/PanelBase.h"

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
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) {
        engine::Debug::LogError("PanelBase: merge panel " + engine::EnumToString(MyType()) +
                                " has no parent to hold its mask");
        return;
    }
    if (!active) {
        const auto cached = MaskDic.find(parent->name());
        if (cached != MaskDic.end() && cached->second != nullptr) {
            cached->second->SetEnabled(false);
        }
        return;
    }
    engine::Ref<engine::Image>& mask = MaskDic[parent->name()];
    if (mask == nullptr) {
        engine::Transform* child = parent->Find("mask");
        engine::Image* image = child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr) {
            MaskDic.erase(parent->name());
            engine::Debug::LogError("PanelBase: \"" + parent->name() +
                                    "\" has no child \"mask\" with an image for merge panel " +
                                    engine::EnumToString(MyType()));
            return;
        }
        mask = image;
    }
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
