#pragma once

#include "core/PanelType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <map>
#include <string>

namespace engine {
class Image;
}

namespace zereziv {

// A screen of the dress-up game above the hub. It registers itself under its type when created,
// before OnPanelCreated runs, and is opened and closed by the panel stack through the transition
// operations below.
//
// A panel implements OnPanelCreated in place of Awake. A panel that overrides Start calls
// PanelBase::Start first. A panel that overrides only the plain form of OP_OnPanelExitToNext or
// CP_OnPanelEnterFromNext brings the other form back into scope with a using-declaration.
class PanelBase : public engine::MonoBehaviour {
public:
    // The dimming mask image of each parent, by the parent's name.
    std::map<std::string, engine::Ref<engine::Image>> MaskDic;
    // The panel's sibling index among its parent's children, recorded at its first frame.
    int indexSum = 0;

    // Opening this panel first tells the panel below it that it is being covered.
    virtual bool OpenChangePre() const = 0;
    // Closing this panel tells the panel it uncovers.
    virtual bool CloseChangePre() const = 0;
    virtual PanelType MyType() const = 0;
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

    // Shows or hides the dimming mask behind the panel: the image of the child "mask" of the
    // panel's parent, placed directly below the panel.
    void Mask(bool active);
    void RecordSiblingIndex();

    void Awake() final;
    void Start() override;
};

} // namespace zereziv
