/*
 * Carries one purchase at a time through the buy dialog. A pay event stores the cost and the item,
 * opens the panel and fills in picture, price and currency icon; the buy button later reads the
 * same stored pair to start a video, have the item send its request or turn the player away. Awake
 * has to run first, because it publishes the instance, finds the widgets, loads the sprites and
 * subscribes to the event. The item is resolved afresh at each step, so opening, pricing and
 * buying return early once its object is gone.
 */
#include "features/shop/PayController.h"

#include "bridges/AdsPanel.h"
#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IBuyBase.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstring>

namespace zereziv {
namespace {

// Where the currency icon sits beside a price, and alone where a video pays.
const engine::Vector3 BesidePrice{-90.0f, 12.0f, 0.0f};
const engine::Vector3 Alone{0.0f, 12.0f, 0.0f};

} // namespace

// Compares the text of the path, not the pointer, so an equal path built elsewhere finds the held
// sprite. A held sprite is returned as it stands, even when null; the asset manager is asked for
// other paths or when no controller is alive.
std::shared_ptr<engine::Sprite> PayController::CurrencySprite(const char* path) {
    if (const PayController* pay = _instance.Get()) {
        const std::pair<const char*, const std::shared_ptr<engine::Sprite>*> held[] = {
            {CoinSpritePath, &pay->coinSprite},
            {DiamondSpritePath, &pay->diamondSprite},
            {TicketSpritePath, &pay->ticketSprite}};
        for (const auto& [heldPath, sprite] : held) {
            if (std::strcmp(heldPath, path) == 0) {
                return *sprite;
            }
        }
    }
    return AssetsManager::Instance()->GetImage(path);
}

void PayController::Awake() {
    // The latest controller to wake takes over the shared handle, and CurrencySprite follows it.
    _instance = this;
    // These paths mirror the scene hierarchy, so moving or renaming a node there must be matched
    // here. The uses below test the widget first, and a missing one just leaves its part of the
    // dialog untouched.
    BuyButton = RequiredChild<engine::Button>(*this, "BuyPanel/Image/ShowImage/Buy");
    NoBuyButton = RequiredChild<engine::Button>(*this, "BuyPanel/Image/NoBuy");
    PriceText = RequiredChild<engine::Text>(*this, "BuyPanel/Image/ShowImage/Buy/Text");
    showImage = RequiredChild<engine::Image>(*this, "BuyPanel/Image/ShowImage/icon");
    coinImage = RequiredChild<engine::Image>(*this, "BuyPanel/Image/ShowImage/Buy/coinImage");
    const auto assets = AssetsManager::Instance();
    const std::pair<std::shared_ptr<engine::Sprite>*, const char*> sprites[] = {
        {&coinSprite, CoinSpritePath},     {&diamondSprite, DiamondSpritePath}, {&ticketSprite, TicketSpritePath},
        {&adsSprite, AdsSpritePath},       {&greenSprite, GreenSpritePath},     {&yellowSprite, YellowSpritePath},
        {&pinkSprite, PinkSpritePath}};
    for (const auto& [sprite, path] : sprites) {
        *sprite = assets->GetImage(path);
    }
    if (BuyButton) {
        BuyButton->onClick.AddListener(*this, &PayController::BuyButtonClick);
    }
    if (NoBuyButton) {
        NoBuyButton->onClick.AddListener(*this, &PayController::NoBuyButtonClick);
    }
    listeners_.Add(EventManager::Instance(), &EventManager::OnClickPayGridEvent,
                   EventManager::PayDelegate(this, &PayController::PayEvent));
}

// The handle stores a component, so the purchase interface is reached by a cast across the class
// hierarchy. An empty handle gives null.
IBuyBase* PayController::currentBuyBase() const {
    return dynamic_cast<IBuyBase*>(pending_.Get());
}

// Null clears the pending purchase without a message. An item that is not a component is logged
// and leaves nothing pending either, because the handle can track only scene components.
void PayController::SetCurrentBuyBase(IBuyBase* buyItem) {
    auto* component = dynamic_cast<engine::Component*>(buyItem);
    if (buyItem != nullptr && component == nullptr) {
        engine::Debug::LogError("PayController: a purchase must belong to an object of the scene");
    }
    pending_ = component;
}

// The price is stored before the item is checked, so it changes even when the item is refused.
// Reading the item back through the handle stops a refused one before the panel opens.
void PayController::PayEvent(int cost, IBuyBase* buyItem) {
    price = cost;
    SetCurrentBuyBase(buyItem);
    IBuyBase* item = currentBuyBase();
    if (item == nullptr) {
        return;
    }
    PanelController::Instance()->EnterPanel(PanelType::Buy);
    if (showImage) {
        const engine::Vector2 scale = item->GetScale();
        showImage->transform().SetLocalScale(engine::Vector3(scale.x, scale.y, 0.0f));
        const auto icon = item->BuyIcon();
        showImage->sprite = icon ? icon : item->GetMySprite();
    }
    SetPrice(std::to_string(cost));
}

// Changes the shown text only: the balance check in BuyButtonClick uses the price field, not this
// string.
void PayController::SetPrice(const std::string& priceText) {
    const IBuyBase* item = currentBuyBase();
    if (item == nullptr) {
        return;
    }
    // Stays null for a kind the switch does not name, which would leave the currency image without
    // a sprite.
    std::shared_ptr<engine::Sprite> icon;
    bool video = false;
    switch (item->BuyType()) {
    // The three video kinds share one icon and show no number. A cost of 5 in gold shows "5" with
    // the icon at x -90; the same cost as a video shows an empty text with the icon at x 0.
    case CoinType::BodyAds:
    case CoinType::RoomAds:
    case CoinType::singleAds:
        icon = adsSprite;
        video = true;
        break;
    case CoinType::Ticket:
        icon = ticketSprite;
        break;
    case CoinType::Diamond:
        icon = diamondSprite;
        break;
    case CoinType::Gold:
        icon = coinSprite;
        break;
    }
    if (PriceText) {
        PriceText->text = video ? std::string() : priceText;
    }
    if (coinImage) {
        coinImage->sprite = icon;
        coinImage->transform().SetLocalPosition(video ? Alone : BesidePrice);
    }
}

void PayController::BuyButtonClick() {
    IBuyBase* item = currentBuyBase();
    if (item == nullptr) {
        engine::Debug::LogWarning("PayController: the item of the buy dialog has gone");
        return;
    }
    // The award picture is prepared now, while the item is at hand. It uses BucceedIcon where the
    // dialog used BuyIcon, with the same fallback to the item's own sprite.
    if (AwardPanel* award = AwardPanel::OfHub("the purchase to come")) {
        if (award->autoImage) {
            const engine::Vector2 scale = item->GetScale();
            award->autoImage->transform().SetLocalScale(engine::Vector3(scale.x, scale.y, 0.0f));
            const auto icon = item->BucceedIcon();
            award->autoImage->sprite = icon ? icon : item->GetMySprite();
        }
    }
    // Called on the press itself, ahead of the balance check, so it also runs for a purchase that
    // ends in ToBuyDiamond.
    item->OnClickBuySucceed();
    const auto data = DataManager::Instance();
    switch (item->BuyType()) {
    case CoinType::BodyAds:
        PlayJiLiAds(CurrentVideoFrom::BodySaveItem);
        break;
    case CoinType::RoomAds:
        PlayJiLiAds(CurrentVideoFrom::RoomSaveItem);
        break;
    // This kind takes neither the video call nor a balance check here; the item sends its request
    // straight away.
    case CoinType::singleAds:
        item->HttpRequest();
        break;
    case CoinType::Diamond:
        // An exact balance is enough: with a price of 100, 100 diamonds pass and 99 lead to
        // ToBuyDiamond. Nothing is deducted here.
        if (data->Diamond() >= price) {
            item->HttpRequest();
        } else {
            ToBuyDiamond();
        }
        break;
    // Tickets are compared with gold, as every kind but diamonds is.
    case CoinType::Gold:
    case CoinType::Ticket:
        if (data->Coin() >= price) {
            item->HttpRequest();
        } else {
            ToBuyDiamond();
        }
        break;
    }
}

// Leaves the pending item and the price in place; the next pay event overwrites both.
void PayController::NoBuyButtonClick() {
    PanelController::Instance()->BackFunction();
}

// With purchases on, the panel is the same for all currencies. Otherwise the toast depends on the
// pending kind, and an item that is gone counts as gold.
void PayController::ToBuyDiamond() {
    if (DataManager::Instance()->ShowPay()) {
        PanelController::Instance()->EnterPanel(PanelType::BuyLose);
        return;
    }
    const IBuyBase* item = currentBuyBase();
    const bool diamonds = item != nullptr && item->BuyType() == CoinType::Diamond;
    ShowLanguageToast(diamonds ? FewDiamondsText : FewGoldText, "PayController");
}

// Without an advert panel the press ends in a warning and no video starts.
void PayController::PlayJiLiAds(CurrentVideoFrom from) {
    if (!AdsPanel::_instance) {
        engine::Debug::LogWarning("PayController: no advert panel to play a video for " + engine::EnumToString(from));
        return;
    }
    AdsPanel::_instance->PlayJiLiAds(from);
}

} // namespace zereziv
