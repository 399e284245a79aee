/*
 * Tells the player that the balance is too low and leads to a place to get more. The pending
 * purchase held by PayController decides both the tip on opening and the destination of Yes,
 * through the same ForDiamonds test. The panel is scaled between 0 and 1 and masks what lies
 * beneath while open.
 */
#include "features/shop/BuyLosePanel.h"

#include "core/CallBack.h"
#include "core/EventType.h"
#include "core/IBuyBase.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/shop/PayController.h"
#include "features/shop/ShopPanel.h"

namespace zereziv {

void BuyLosePanel::OnPanelCreated() {
    tip = RequiredChild<engine::Text>(*this, "Image/Text");
    if (auto* yes = RequiredChild<engine::Button>(*this, "Image/Yes")) {
        yes->onClick.AddListener(*this, &BuyLosePanel::Yes);
    }
    if (auto* no = RequiredChild<engine::Button>(*this, "Image/No")) {
        no->onClick.AddListener([] { PanelController::Instance()->BackFunction(); });
    }
    // The labels need the loaded text data, so they are filled on this event and not at creation.
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &BuyLosePanel::Init));
}

void BuyLosePanel::Init() {
    SetLanguageText(RequiredChild<engine::Text>(*this, "Image/Yes/Text"), YesText, "BuyLosePanel");
    SetLanguageText(RequiredChild<engine::Text>(*this, "Image/No/Text"), NoText, "BuyLosePanel");
}

// Any gap in the chain, no controller or no pending item, counts as not diamonds. The dialog then
// shows the gold tip, and Yes leads to the exchange.
bool BuyLosePanel::ForDiamonds() {
    const PayController* pay = PayController::_instance.Get();
    const IBuyBase* item = pay != nullptr ? pay->currentBuyBase() : nullptr;
    return item != nullptr && item->BuyType() == CoinType::Diamond;
}

// The tip is chosen anew on each opening, since the same panel serves both currencies.
void BuyLosePanel::ON_OnPanelEnterFromPre() {
    SetLanguageText(tip.Get(), ForDiamonds() ? FewDiamondsTip : FewGoldTip, "BuyLosePanel");
    Mask(true);
    engine::DOScale(transform(), 1.0f, OpenSeconds);
}

void BuyLosePanel::OP_OnPanelExitToNext() {
    engine::Debug::Log("NotImplementedException");
}

void BuyLosePanel::CP_OnPanelEnterFromNext() {
    engine::Debug::Log("NotImplementedException");
}

void BuyLosePanel::CC_OnPanelExitToPre() {
    Mask(false);
    engine::DOScale(transform(), 0.0f, CloseSeconds);
}

void BuyLosePanel::Yes() {
    // Read before going back, so that the destination does not depend on what closing the dialogs
    // does to the pending purchase.
    const bool diamonds = ForDiamonds();
    // The dialogs are left before the next panel opens; otherwise the step back would act on the
    // store or the exchange.
    PanelController::Instance()->BackFunction();
    if (diamonds) {
        ShopPanel::OpenStoreTab();
    } else {
        PanelController::Instance()->GotoPanel(PanelType::Convert);
    }
}

} // namespace zereziv
