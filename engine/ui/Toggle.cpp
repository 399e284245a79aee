/*
 * Flips an on/off state and keeps it in step with a group and a graphic. SetIsOn, taps and the
 * group all go through Set, while SetGroup, OnEnable and OnDisable keep the group's list up to
 * date.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    // An inactive toggle is on no list; OnEnable registers it later.
    if (ToggleGroup* old = group_.Get(); old != nullptr && isActiveAndEnabled()) {
        old->UnregisterToggle(*this);
    }
    group_ = group;
    ToggleGroup* current = group_.Get();
    if (current != nullptr && isActiveAndEnabled()) {
        current->RegisterToggle(*this);
        if (isOn_) {
            current->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* current = group_.Get()) {
        current->RegisterToggle(*this);
        if (isOn_) {
            current->NotifyToggleOn(*this);
        }
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* current = group_.Get()) {
        current->UnregisterToggle(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (IsActive() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    // Stored before the group is told: the others can switch off because AnyTogglesOn already
    // finds this one on.
    isOn_ = value;
    ToggleGroup* current = group_.Get();
    if (current != nullptr && current->isActiveAndEnabled() && IsActive()) {
        // Refuses to leave the group empty: the last one on is put back on and its event carries
        // true.
        if (isOn_ || (!current->AnyTogglesOn() && !current->allowSwitchOff)) {
            isOn_ = true;
            current->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* shown = graphic.Get()) {
        shown->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

} // namespace engine
