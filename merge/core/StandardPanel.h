#pragma once

#include "engine/time/Routine.h"
#include "engine/time/tween/SequenceHandle.h"
#include "merge/core/PanelBase.h"
#include "merge/core/Qam_PanelType.h"

#include <optional>

namespace zereziv::Qam_Cat {

// A merge panel that opens with the standard tween (fade in, swell to 1.1, settle at 1) and closes by
// playing it backwards, with its type's rule for the dimming mask behind it. Neither opening nor closing
// tells the panel below.
class StandardPanel : public PanelBase {
public:
    using PanelBase::CP_OnPanelEnterFromNext;
    using PanelBase::OP_OnPanelExitToNext;

    static constexpr float FadeSeconds = 0.1f;
    static constexpr float PauseSeconds = 0.1f;
    static constexpr float SwellSeconds = 0.2f;
    static constexpr float SwellScale = 1.1f;

    // The seconds after closing starts at which the mask of a panel of this type hides; none for a
    // type that shows no mask.
    static std::optional<float> MaskHidingDelay(Qam_PanelType type);

    // The open sequence, kept paused and replayed.
    engine::SequenceHandle sq;

    bool OpenChangePre() const final { return false; }
    bool CloseChangePre() const final { return false; }
    void OP_OnPanelExitToNext() final {}
    void CP_OnPanelEnterFromNext() final {}
    void ON_OnPanelEnterFromPre() override;
    void CC_OnPanelExitToPre() override;

    // A close button: closes the panel while it is on top, and does nothing under another panel.
    void CloseButton();

protected:
    // Builds sq; called from OnPanelCreated.
    void OnInitSqAni();

private:
    engine::Routine HideMaskAfter(float seconds);

    engine::RoutineHandle maskHiding_;
};

} // namespace zereziv::Qam_Cat
