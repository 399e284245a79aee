#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "net/messages/BackMsgShop.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
} // namespace engine

namespace zereziv {

class SuitItem;

// The suit shop: an overlay with three tabs (outfit suits, room suits, the currency store), three filters
// (all, owned, not owned), the selected suit's picture, name and price, a buy button that also puts an
// owned suit on, and the way to the suit's item list. It reads the purchase replies and the wish discounts.
class ShopPanel : public PanelBase {
public:
    static inline engine::Ref<ShopPanel> _instance;
    // The price text of an owned suit that can be put on.
    static inline const std::string BuyText = "Dress";

    static constexpr int DressTabText = 50097;
    static constexpr int RoomTabText = 50098;
    static constexpr int StoreTabText = 50099;
    static constexpr int AllText = 50094;
    static constexpr int OwnedText = 50095;
    static constexpr int NotOwnedText = 50096;
    static constexpr int DressDesText = 10009;
    static constexpr int RateUsText = 10101;
    static constexpr int WornText = 50005;
    static constexpr float OpenSeconds = 0.15f;
    static constexpr float CloseSeconds = 0.1f;
    static constexpr float HiddenScale = 0.000001f;
    // Owned suits build their items' cells this long after the login.
    static constexpr float OwnedCellsDelay = 1.0f;
    static constexpr float HideMoneySuitDelay = 3.0f;

    // The price a suit is charged: a wish discount first, then the subscriber's price (nothing for the free
    // suit), then the reduced price, then the list price.
    static int ChargeOf(const SuitJsonObject& suit, bool subscriber, std::optional<int> wishDiscount);
    // The wish price as the shop writes it, in the general number format: 350, or 69.3.
    static std::string WishPriceText(int price, int discount);
    // The room items a room suit lays out when worn: its rows of the room table, at their table positions.
    static std::vector<std::shared_ptr<RoomJsonObject>> RoomSuitLayout(const SuitJsonObject& suit);
    // Opens the shop with its outfit suits tab on (the dress-up screen's shop button).
    static void OpenOutfitTab();
    // Opens the shop with its currency store tab on (the hub's diamond counter, the not-enough dialog).
    static void OpenStoreTab();

    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buySprite;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Text> DressDes;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> Discount;
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Button> DetailButton;
    engine::Ref<engine::Button> Back;
    engine::Ref<engine::Toggle> DressButton;
    engine::Ref<engine::Toggle> RoomButton;
    engine::Ref<engine::Toggle> StoreButton;
    engine::Ref<engine::Text> TicketText;
    engine::Ref<engine::GameObject> StorePanel;
    engine::Ref<engine::GameObject> AllImage;
    engine::Ref<engine::GameObject> BuyImage;
    engine::Ref<engine::GameObject> DidImage;
    // The cell selected last.
    engine::Ref<SuitItem> PreItem;
    // The wish discounts of the last discount reply, by suit id.
    std::map<int, BackMsg::WishSuit::Shop> WishSuitArr;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PanelType MyType() const override { return PanelType::Shop; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override;
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override;
    void CP_OnPanelEnterFromNext(PanelBase& closed) override;
    void CC_OnPanelExitToPre() override;
    void Start() override;

    // Selects a suit: its picture, name and price area.
    void OnClickSuitItem(SuitItem& suitItem);
    void OnClickBuyButton();
    // Puts the selected owned suit on the doll, or lays it out in the room, and closes the shop.
    void WearAll();
    void AllSuit();
    void BuySuit();
    void DidSuit();
    // The publisher's purchase switch: the store tab and the hub's first-purchase button.
    void PayState(bool isShow);
    void TicketChangeEvent(int Sum);
    void OnDiamondClick();
    // The labels.
    void Init();
    // After the login: the owned suits' item cells a second later, and the outfit suit tab.
    void InitBuySuit();
    void Init2();
    void WishHandler(const std::string& msg);
    // A purchase reply: the bought suit becomes the player's, with the new totals the reply carries.
    void BuyHandler(const std::string& msg);

private:
    // The cell of a suit in either grid; null when it has none.
    static SuitItem* CellOf(int packageId);
    // The item cells of a suit the player now owns.
    static void BuildOwnedCells(const SuitJsonObject& suit);
    // Every cell of one filter shown or hidden; the money suit only while purchases are shown.
    static void ShowCells(const std::map<int, engine::Ref<engine::GameObject>>& cells, bool shown);
    static void ShowMoneySuit();
    // The filter highlight of one of the three.
    void Highlight(const engine::Ref<engine::GameObject>& chosen) const;
    // The price area of an owned suit that can be put on.
    void ShowDressState();
    void HideMoneySuit();
    // The room is cleared and the doll undressed before a suit goes on.
    static void ClearRoom();
    static void ClearDoll(engine::Transform& doll);
    engine::Routine PutOnNextFrame(std::shared_ptr<SuitJsonObject> suit);

    Listeners listeners_;
};

} // namespace zereziv
