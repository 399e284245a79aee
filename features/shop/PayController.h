#pragma once

#include "core/CurrentVideoFrom.h"
#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "zereziv/records/CoinType.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace zereziv {

class IBuyBase;

// Drives the buy dialog: whatever a cell raises through EventManager::OnClickPayGrid opens it with its
// picture and price; Buy checks the balance of the cost kind and asks the item to send its purchase, or
// leads to the not-enough dialog. It also holds the currency and button sprites other screens borrow.
class PayController : public engine::MonoBehaviour {
public:
    static constexpr const char* CoinSpritePath = "StaticImage/Gold";
    static constexpr const char* DiamondSpritePath = "StaticImage/Diamond";
    static constexpr const char* TicketSpritePath = "StaticImage/ticket";
    static constexpr const char* AdsSpritePath = "StaticImage/video";
    static constexpr const char* GreenSpritePath = "StaticImage/greenButton";
    static constexpr const char* YellowSpritePath = "StaticImage/yellowButton";
    static constexpr const char* PinkSpritePath = "StaticImage/pinkButton";
    // The not-enough toasts of diamonds and of gold.
    static constexpr int FewDiamondsText = 30004;
    static constexpr int FewGoldText = 30002;

    static inline engine::Ref<PayController> _instance;

    // The sprite of a currency award: the live controller's, or the same picture loaded by path when the
    // scene has no buy dialog.
    static std::shared_ptr<engine::Sprite> CurrencySprite(const char* path);

    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> NoBuyButton;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Image> showImage;
    engine::Ref<engine::Image> coinImage;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> diamondSprite;
    std::shared_ptr<engine::Sprite> ticketSprite;
    std::shared_ptr<engine::Sprite> adsSprite;
    std::shared_ptr<engine::Sprite> greenSprite;
    std::shared_ptr<engine::Sprite> yellowSprite;
    std::shared_ptr<engine::Sprite> pinkSprite;
    // The price of the pending purchase.
    int price = 0;

    void Awake() override;

    // Opens the dialog for buyItem at price; the item stays pending until the next one.
    void PayEvent(int cost, IBuyBase* buyItem);
    // The price text and the currency icon of the pending item's cost kind.
    void SetPrice(const std::string& priceText);
    void BuyButtonClick();
    void NoBuyButtonClick();
    // Too little to pay: the not-enough dialog once the publisher has switched purchases on, else a toast.
    void ToBuyDiamond();

    // The pending purchase; null when none is pending or its object has gone.
    IBuyBase* currentBuyBase() const;
    // The exchanges set the pending purchase before their own not-enough check.
    void SetCurrentBuyBase(IBuyBase* buyItem);

private:
    // The advert manager plays the video and sends the slot unlock when it pays.
    static void PlayJiLiAds(CurrentVideoFrom from);

    // Held by handle, so a cell destroyed while the dialog is open leaves nothing dangling.
    engine::Ref<engine::Component> pending_;
    Listeners listeners_;
};

} // namespace zereziv
