/*
 * Ties a panel's opening and closing tween to the dimming mask behind it. OnInitSqAni builds the
 * sequence and must run before the enter and exit handlers, which replay it forwards and
 * backwards. The two handlers share maskHiding_, through which a reopening cancels the hiding that
 * the last close scheduled.
 */
#include "merge/core/StandardPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/time/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "merge/core/PanelController.h"

namespace zereziv::Qam_Cat {

std::optional<float> StandardPanel::MaskHidingDelay(Qam_PanelType type) {
    // The full sequence lasts 0.1 + 0.1 + 0.2 + 0.2 = 0.6 s. Played backwards from its end, it is
    // halfway through at 0.3 s, and at 0.5 s only the fade is left.
    switch (type) {
    case Qam_PanelType::Store:
    case Qam_PanelType::Turn:
    case Qam_PanelType::Task:
    case Qam_PanelType::Skin:
        return 0.3f;
    case Qam_PanelType::AirDrop:
    case Qam_PanelType::SpeedDouble:
    case Qam_PanelType::Signin:
    case Qam_PanelType::TimeProp:
    case Qam_PanelType::Set:
        return 0.5f;
    case Qam_PanelType::LvUp:
    case Qam_PanelType::NewCubeRaward:
    case Qam_PanelType::CompoundFreeUpLv:
        return 0.0f;
    default:
        return std::nullopt;
    }
}

void StandardPanel::OnInitSqAni() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &gameObject().AddComponent<engine::CanvasGroup>();
    }
    sq = engine::DOSequence();
    sq.Append(engine::DOFade(*group, 1.0f, FadeSeconds));
    sq.AppendInterval(PauseSeconds);
    sq.Append(engine::DOScale(transform(), SwellScale, SwellSeconds).SetEase(engine::Ease::OutCubic));
    sq.Append(engine::DOScale(transform(), 1.0f, SwellSeconds).SetEase(engine::Ease::OutCubic));
    // Kept after it completes, so that it replays in both directions.
    sq.SetAutoKill(false);
    sq.Pause();
}

void StandardPanel::ON_OnPanelEnterFromPre() {
    // Tests whether a delay exists, not its value, so the types with 0.0 show the mask too.
    if (MaskHidingDelay(MyType())) {
        // A hiding still due from the last close would take the mask from under the reopened panel.
        StopCoroutine(maskHiding_);
        Mask(true);
    }
    sq.Restart();
}

void StandardPanel::CC_OnPanelExitToPre() {
    sq.PlayBackwards();
    const auto delay = MaskHidingDelay(MyType());
    if (!delay) {
        return;
    }
    // Hides within this call instead of starting a routine.
    if (*delay <= 0.0f) {
        Mask(false);
        return;
    }
    maskHiding_ = StartCoroutine(HideMaskAfter(*delay));
}

void StandardPanel::CloseButton() {
    const auto controller = PanelController::Instance();
    // BackFunction is not told which panel to close, so this check keeps a covered panel's button
    // from closing the one above it.
    if (controller->IsOnTop(MyType())) {
        controller->BackFunction();
    }
}

engine::Routine StandardPanel::HideMaskAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Mask(false);
}

} // namespace zereziv::Qam_Cat
