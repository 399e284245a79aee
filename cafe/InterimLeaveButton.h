#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"

namespace zereziv::cafe {

// The cafe's way back until its menu has a back button: the first tap posts Relogin, later taps nothing.
class InterimLeaveButton : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentType<InterimLeaveButton>& type);

    void Awake() override;

private:
    void Leave();

    bool posted_ = false;
};

} // namespace zereziv::cafe
