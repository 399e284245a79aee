#pragma once

#include "core/PanelBase.h"
#include "core/PanelType.h"

namespace zereziv {

// The buy dialog as a panel of the stack. It closes itself as soon as the panel opened over it (the award
// pop-up or the not-enough dialog) closes.
class BuyPanel : public PanelBase {
public:
    static constexpr float OpenSeconds = 0.15f;
    static constexpr float CloseSeconds = 0.1f;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::Buy; }
    void OnPanelCreated() override {}
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    void OP_OnPanelExitToNext(PanelBase& next) override;
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;
};

} // namespace zereziv
