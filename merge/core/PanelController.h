#pragma once

#include "core/SingleTon.h"
#include "engine/scene/Object.h"
#include "merge/core/Qam_PanelType.h"

namespace zereziv::Qam_Cat {

class PanelBase;

// The merge game's panel stack: opens a panel by pushing it onto the merge data store's stack and
// closes the top one by popping it. The main panel is the bottom and is never popped.
class PanelController : public SingleTon<PanelController> {
public:
    // The panel that was on top when the last panel that tells the one below was opened.
    engine::Ref<PanelBase> curPanel;

    // Registers a panel under its type; a second live panel of the same type is reported and the first kept.
    void PanelInit(Qam_PanelType panelType, PanelBase* panelBase);
    // Opens the panel of the type over the top one; nothing when it is already on top (a panel lower in
    // the stack is pushed again). A type without a registered panel is reported and ignored.
    void EnterPanel(Qam_PanelType to);
    void GotoPanel(Qam_PanelType to);
    // Closes the top panel; with the main panel alone nothing is closed (one log line).
    void BackFuntion();
    void BackFunction();
    // The panel on top is of this type.
    bool IsOnTop(Qam_PanelType type) const;
};

} // namespace zereziv::Qam_Cat
