#include "core/PanelBase.h"

#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace zereziv {

void PanelBase::OP_OnPanelExitToNext(PanelBase& /*panelBase*/) {
    engine::Debug::Log("noImp" + engine::EnumToString(MyType()));
}

void PanelBase::CP_OnPanelEnterFromNext(PanelBase& /*panelBase*/) {
    engine::Debug::Log("noImp" + engine::EnumToString(MyType()));
}

void PanelBase::Mask(bool active) {
    engine::Transform* parent = transform().parent();
    if (!active) {
        if (parent == nullptr) {
            return;
        }
        const auto cached = MaskDic.find(parent->name());
        if (cached != MaskDic.end() && cached->second != nullptr) {
            cached->second->SetEnabled(false);
        }
        return;
    }
    if (parent == nullptr) {
        engine::Debug::LogError("PanelBase: panel " + engine::EnumToString(MyType()) +
                                " has no parent to hold its mask");
        return;
    }
    engine::Ref<engine::Image>& mask = MaskDic[parent->name()];
    if (mask == nullptr) {
        engine::Transform* child = parent->Find("mask");
        engine::Image* image = child != nullptr ? child->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr) {
            MaskDic.erase(parent->name());
            engine::Debug::LogError("PanelBase: \"" + parent->name() +
                                    "\" has no child \"mask\" with an image for panel " +
                                    engine::EnumToString(MyType()));
            return;
        }
        mask = image;
    }
    mask->transform().SetSiblingIndex(indexSum - 1);
    mask->SetEnabled(true);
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
