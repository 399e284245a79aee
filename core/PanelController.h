#pragma once

#include "core/PanelType.h"
#include "core/SingleTon.h"
#include "engine/scene/Object.h"

namespace zereziv {

class PanelBase;

// Opens panels by pushing them onto the data store's panel stack and closes the top one by
// popping it, telling the panels involved through their transition operations. The hub is the
// permanent bottom of the stack: closing at the hub asks whether to quit.
class PanelController : public SingleTon<PanelController> {
public:
    // The panel that was on top when the last panel that tells the one below was opened.
    engine::Ref<PanelBase> curPanel;

    // Registers a panel under its type. A type is registered once; a second live panel of the
    // same type is reported and the first one kept.
    void PanelInit(PanelType panelType, PanelBase* panelBase);
    // Makes the hub the bottom of the stack; panels of a scene that is gone leave it.
    void SetRoot(PanelBase& hub);
    // Opens the panel of the type over the top one; nothing when it is already on top. True when the
    // panel is on top afterwards. A type without a live registered panel (an info line when its
    // feature is not built yet, else an error), and a stack without the hub, are reported and ignored.
    bool EnterPanel(PanelType to);
    void GotoPanel(PanelType to);
    // Closes the top panel; at the hub opens Exit instead.
    void BackFuntion();
    void BackFunction();
};

} // namespace zereziv
