#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one, unless switching off is allowed).
class ToggleGroup : public MonoBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other toggle off, each with its event when notify.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With switching off disallowed and none on, the first toggle is switched on.
    void EnsureValidState();

    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine
