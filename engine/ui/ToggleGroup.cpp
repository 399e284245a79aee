/*
 * Holds references to registered toggles and switches the others off when one comes on.
 * Toggle::Set calls NotifyToggleOn, which sets each other toggle that is on to false; those nested
 * calls need go no further, as the newcomer already counts as on.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == &toggle || t == nullptr; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Iterates over a copy, since a listener run by SetIsOn may register or unregister toggles and
    // invalidate the iterators.
    const auto toggles = toggles_;
    for (const auto& ref : toggles) {
        Toggle* other = ref.Get();
        if (other == nullptr || other == &toggle || !other->isOn()) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Ref<Toggle>& t) { return t != nullptr && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get(); toggle != nullptr && toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, or the last toggle on would put itself back on in Toggle::Set.
    allowSwitchOff = true;
    const auto toggles = toggles_;
    for (const auto& ref : toggles) {
        if (Toggle* toggle = ref.Get()) {
            if (notify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) {
        return;
    }
    for (const auto& ref : toggles_) {
        if (Toggle* toggle = ref.Get()) {
            // Returns right after this call, so the list is not walked further once listeners have
            // run.
            toggle->SetIsOn(true);
            return;
        }
    }
}

} // namespace engine
