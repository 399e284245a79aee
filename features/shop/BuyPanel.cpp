/*
 * Scales the buy dialog up over a mask on opening and shrinks it to nothing in x and y on leaving.
 * When a panel above it closes, it goes back at once.
 */
#include "features/shop/BuyPanel.h"

#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/text/EnumNames.h"

namespace zereziv {

void BuyPanel::ON_OnPanelEnterFromPre() {
    Mask(true);
    engine::DOScale(transform(), 1.0f, OpenSeconds);
}

void BuyPanel::OP_OnPanelExitToNext(PanelBase& next) {
    engine::Debug::Log("BuyPanel: covered by " + engine::EnumToString(next.MyType()));
}

// Pressing No in the not-enough dialog thus takes two steps back: one from that dialog, one from
// here. The mask is left to CC_OnPanelExitToPre.
void BuyPanel::CP_OnPanelEnterFromNext() {
    engine::DOScale(transform(), engine::Vector3(0.0f, 0.0f, 1.0f), CloseSeconds);
    PanelController::Instance()->BackFunction();
}

void BuyPanel::CC_OnPanelExitToPre() {
    Mask(false);
    engine::DOScale(transform(), engine::Vector3(0.0f, 0.0f, 1.0f), CloseSeconds);
}

} // namespace zereziv
