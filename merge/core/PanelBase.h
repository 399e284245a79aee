#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "merge/core/Qam_PanelType.h"

#include <map>
#include <string>

namespace engine {
class Image;
}

namespace zereziv::Qam_Cat {

// A stacked panel of the merge game. It registers itself under its type when created, before
// OnPanelCreated runs, and is opened and closed by the merge panel stack.
//
// A panel implements OnPanelCreated in place of Awake. A panel that overrides Start calls
// PanelBase::Start first.
class PanelBase : public engine::MonoBehaviour {
public:
    // The dimming mask image of each parent, by the parent's name.
    std::map<std::string, engine::Ref<engine::Image>> MaskDic;
    // The panel's sibling index, and its own canvas's sorting order (0 without one), taken at its first
    // frame.
    int indexSum = 0;
    int sort = 0;

    // Opening this panel first tells the panel below it that it is being covered.
    virtual bool OpenChangePre() const = 0;
    // Closing this panel tells the panel it uncovers.
    virtual bool CloseChangePre() const = 0;
    virtual Qam_PanelType MyType() const = 0;
    // Finds the children, wires the buttons and subscribes the listeners.
    virtual void OnPanelCreated() = 0;
    // Just pushed on top: show.
    virtual void ON_OnPanelEnterFromPre() = 0;
    // Being covered by a panel that tells the one below.
    virtual void OP_OnPanelExitToNext() = 0;
    virtual void OP_OnPanelExitToNext(PanelBase& panelBase);
    // On top again after the panel above, which tells the one it uncovers, was closed.
    virtual void CP_OnPanelEnterFromNext() = 0;
    virtual void CP_OnPanelEnterFromNext(PanelBase& panelBase);
    // Just popped: hide.
    virtual void CC_OnPanelExitToPre() = 0;

    // Shows or hides the dimming mask behind the panel: the image of the child "mask" of the panel's
    // parent, placed directly below the panel and drawn just under it.
    void Mask(bool active);
    void RecordSiblingIndex();

    void Awake() final;
    void Start() override;
};

} // namespace zereziv::Qam_Cat
