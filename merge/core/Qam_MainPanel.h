#pragma once

#include "core/Listeners.h"
#include "engine/scene/Object.h"
#include "merge/core/PanelBase.h"

#include <string>

namespace engine {
class Text;
}

namespace zereziv {

// The merge game's permanent screen, the bottom of the panel stack: the coins, the energy clock and the
// way back to the dress-up game.
class Qam_MainPanel final : public Qam_Cat::PanelBase {
public:
    using PanelBase::CP_OnPanelEnterFromNext;
    using PanelBase::OP_OnPanelExitToNext;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    Qam_PanelType MyType() const override { return Qam_PanelType::Main; }
    void OnPanelCreated() override;
    // Never opened or closed through the stack.
    void ON_OnPanelEnterFromPre() override {}
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override {}

private:
    void OnInit();
    void OnCoinChange(const std::string& coins);
    void OnGameButton();

    engine::Ref<engine::Text> ownCoin_;
    Listeners listeners_;
};

} // namespace zereziv
