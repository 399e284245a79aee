#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch; a tap flips it. Setting the value raises onValueChanged only when it changes. In an
// active group, switching one on switches the one that was on off first (its event with false), then raises
// its own event with true; without switch-off allowed, a toggle that is on stays on when tapped and raises
// true again.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Shown while on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(const bool& value) { Set(value, true); }
    void SetIsOnWithoutNotify(const bool& value) { Set(value, false); }

    Ref<ToggleGroup> group() const { return group_; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ShowGraphic(); }

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
