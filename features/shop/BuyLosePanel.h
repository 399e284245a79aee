#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace zereziv {

// The dialog shown over the buy dialog when the balance is too low: Yes leads to the currency store (for
// diamonds) or the gold exchange (for the rest); both buttons close it and the buy dialog with it.
class BuyLosePanel : public PanelBase {
public:
    static constexpr int YesText = 10001;
    static constexpr int NoText = 10002;
    static constexpr int FewDiamondsTip = 30001;
    static constexpr int FewGoldTip = 30002;
    static constexpr float OpenSeconds = 0.15f;
    static constexpr float CloseSeconds = 0.1f;

    engine::Ref<engine::Text> tip;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return true; }
    PanelType MyType() const override { return PanelType::BuyLose; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override;
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override;
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    // The button labels.
    void Init();
    void Yes();

private:
    // The pending purchase is paid in diamonds.
    static bool ForDiamonds();

    Listeners listeners_;
};

} // namespace zereziv
