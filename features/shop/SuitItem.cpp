/*
 * Runs one suit cell of the shop grid, from its tap to the purchase request for its suit. Awake
 * binds the tap, which hands the cell to the shop panel, while Start reads the suit record, so
 * myJsonObject has to be set before Start runs. A buy request can come through the buy interface
 * or from the return of a rate-us visit, and both end in HttpRequest, which sends just the suit
 * id.
 */
#include "features/shop/SuitItem.h"

#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/DataManager.h"
#include "core/EventType.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFieldCodecs.h"
#include "features/shop/ShopGlobals.h"
#include "features/shop/ShopPanel.h"
#include "net/HttpManager.h"
#include "net/messages/SendMsgShop.h"

namespace zereziv {

void SuitItem::Declare(engine::ComponentType<SuitItem>& type) {
    type.Field("childImage", &SuitItem::childImage)
        .Field("newImage", &SuitItem::newImage)
        .Field("BgSprite", &SuitItem::BgSprite)
        .Field("SelectImage", &SuitItem::SelectImage);
}

std::string SuitItem::PicturePath(const SuitJsonObject& suit) {
    return SuitFolder + std::to_string(suit.packageId) + "img";
}

// A failed lookup is not remembered: while the object has no image, each call searches again and
// returns null.
engine::Image* SuitItem::Image() {
    if (!image_) {
        image_ = GetComponent<engine::Image>();
    }
    return image_.Get();
}

void SuitItem::SetImage(const std::shared_ptr<engine::Sprite>& sprite) {
    if (childImage) {
        childImage->sprite = sprite;
    }
}

void SuitItem::SetNewImage(bool isNew) {
    if (newImage) {
        newImage->gameObject().SetActive(isNew);
    }
}

void SuitItem::OnSelectBg(bool isSelect) {
    if (engine::Image* background = Image()) {
        background->sprite = isSelect ? SelectImage : BgSprite;
    }
}

void SuitItem::Awake() {
    // Bound at once: the table load selects the first cell before any cell's first frame.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([self = engine::Ref<SuitItem>(this)] {
            if (self && ShopPanel::_instance) {
                ShopPanel::_instance->OnClickSuitItem(self.Value());
            }
        });
    }
}

// Only the cell whose suit id equals the rate-us suit takes the return callback; without a record,
// or when no rate-us suit is set, nothing is hooked.
void SuitItem::Start() {
    if (!myJsonObject) {
        return;
    }
    const auto rateSuit = ShopGlobals::Instance()->RateSuit();
    if (rateSuit && *rateSuit == myJsonObject->packageId && SmallTools::_instance) {
        SmallTools::_instance->backDelegate = [self = engine::Ref<SuitItem>(this)](float exitTime) {
            if (self) {
                self->GoodOrBad(exitTime);
            }
        };
    }
}

// The limit itself does not count: 15.0 seconds only clears toAppStore, 15.1 sends the request. A
// missing award pop-up skips the picture scaling but not the request.
void SuitItem::GoodOrBad(float exitTime) {
    if (exitTime > RateSeconds) {
        if (AwardPanel* award = AwardPanel::OfHub("the rate-us suit")) {
            if (award->autoImage) {
                award->autoImage->transform().SetLocalScale(engine::Vector3(PictureScaleX, PictureScaleY, 0.0f));
            }
        }
        HttpRequest();
    } else if (SmallTools::_instance) {
        SmallTools::_instance->toAppStore = false;
    }
}

// A cell without a record reports gold.
CoinType SuitItem::BuyType() const {
    return myJsonObject && myJsonObject->isDiamond ? CoinType::Diamond : CoinType::Gold;
}

void SuitItem::OnClickBuyFile() {
    PanelController::Instance()->BackFunction();
}

std::shared_ptr<engine::Sprite> SuitItem::GetMySprite() {
    return myJsonObject ? AssetsManager::Instance()->GetImage(PicturePath(*myJsonObject)) : nullptr;
}

// Needs both a record and a live server link; otherwise it logs a warning and sends nothing, so
// callers need no check of their own.
void SuitItem::HttpRequest() {
    if (!myJsonObject || !HttpManager::instance) {
        engine::Debug::LogWarning("SuitItem: no suit or no server link to buy it through");
        return;
    }
    SendMsg::Buy buy;
    buy.packageId = std::to_string(myJsonObject->packageId);
    HttpManager::instance->Send(EventType::Buy, buy, true, true);
}

} // namespace zereziv
