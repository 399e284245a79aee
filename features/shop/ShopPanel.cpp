/*
 * Runs the suit shop. A tap on a cell makes it the current suit and paints its picture, price and
 * discount; the buy button reads that painted state to open the pay dialog, put the suit on or
 * lead elsewhere; the purchase reply then records the suit and moves its cell to the owned group.
 * The filters switch cells on and off through three maps in DataManager, which the discount reply
 * sorts into owned and not owned. OnPanelCreated comes first, as it finds the widgets and
 * subscribes to the events that drive the rest.
 */
#include "features/shop/ShopPanel.h"

#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/CallBack.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventContent.h"
#include "core/EventManager.h"
#include "core/EventType.h"
#include "core/FireBasemgr.h"
#include "core/JsonManager.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/StartPanel.h"
#include "features/shop/PayController.h"
#include "features/shop/ShopGlobals.h"
#include "features/shop/SuitItem.h"
#include "net/HttpManager.h"
#include "net/ReplyCheck.h"
#include "net/messages/SendMsgShop.h"
#include "zereziv/ClearZereziv.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace zereziv {
namespace {

// Where the price text sits beside the currency icon, and alone.
const engine::Vector3 BesideIcon{40.0f, 12.0f, 0.0f};
const engine::Vector3 Alone{0.0f, 12.0f, 0.0f};

// Scans the owned list on every call, so a purchase counts as soon as it is in the list. Null
// entries are passed over.
bool Owned(int packageId) {
    const auto& owned = DataManager::Instance()->AlreadyTao();
    return std::any_of(owned.begin(), owned.end(),
                       [packageId](const auto& suit) { return suit && suit->packageId == packageId; });
}

// Switches the whole object, children included, and passes over a missing widget.
void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) {
        image->gameObject().SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

// An unknown number gives an empty string without a warning.
std::string LanguageTextOf(int number) {
    const auto& texts = DataManager::Instance()->languageDic;
    const auto found = texts.find(number);
    return found != texts.end() ? found->second : std::string();
}

// Null while no controller is alive, so the callers test it before borrowing a sprite.
const PayController* BuyDialog() {
    return PayController::_instance.Get();
}

} // namespace

// The first rule that applies wins, so a wish discount replaces the subscriber price and the
// reduction even for a subscriber. The result is cut to a whole number: a price of 99 with a
// discount of 15 gives 84.15, charged as 84.
int ShopPanel::ChargeOf(const SuitJsonObject& suit, bool subscriber, std::optional<int> wishDiscount) {
    if (wishDiscount) {
        const float share = static_cast<float>(100 - *wishDiscount) / 100.0f;
        return static_cast<int>(share * static_cast<float>(suit.price));
    }
    if (subscriber) {
        return suit.packageId == ConstNumber::FreeSuit ? 0 : suit.discountPrice;
    }
    // A reduction of 0 means there is none, not that the suit is free.
    return suit.pricereduction != 0 ? suit.pricereduction : suit.price;
}

// Keeps the fraction that ChargeOf cuts off: a price of 99 at 15 shows "84.15". A whole result has
// no trailing zeros, so 200 at 25 shows "150".
std::string ShopPanel::WishPriceText(int price, int discount) {
    const float shown = static_cast<float>(100 - discount) / 100.0f * static_cast<float>(price);
    // Seven significant digits, as a single-precision number is written in the general format.
    return fmt::format("{:.7g}", shown);
}

// Returns the room table's own records, not copies, in the order of the suit's list, with a
// repeated id appearing twice. Items missing from the table are left out, so the result can be
// shorter than the list or empty.
std::vector<std::shared_ptr<RoomJsonObject>> ShopPanel::RoomSuitLayout(const SuitJsonObject& suit) {
    std::vector<std::shared_ptr<RoomJsonObject>> layout;
    const auto& rooms = DataManager::Instance()->RoomJson();
    for (const int id : suit.group.itemId) {
        const auto found = rooms.find(id);
        if (found == rooms.end() || !found->second) {
            engine::Debug::LogWarning("ShopPanel: room suit " + std::to_string(suit.packageId) + " names item " +
                                      std::to_string(id) + ", which the room table lacks; skipped");
            continue;
        }
        layout.push_back(found->second);
    }
    return layout;
}

// The panel is entered before _instance is tested, because the instance is set when the panel is
// created.
void ShopPanel::OpenOutfitTab() {
    PanelController::Instance()->EnterPanel(PanelType::Shop);
    if (_instance && _instance->DressButton) {
        _instance->DressButton->SetIsOn(true);
    }
}

void ShopPanel::OpenStoreTab() {
    PanelController::Instance()->EnterPanel(PanelType::Shop);
    if (_instance) {
        _instance->OnDiamondClick();
    }
}

void ShopPanel::OnPanelCreated() {
    _instance = this;
    BG = RequiredChild<engine::Image>(*this, "Suit/BG");
    buyButton = RequiredChild<engine::Button>(*this, "Suit/BG/Buy");
    buySprite = RequiredChild<engine::Image>(*this, "Suit/BG/Buy");
    PriceText = RequiredChild<engine::Text>(*this, "Suit/BG/Buy/Text");
    DressDes = RequiredChild<engine::Text>(*this, "Suit/BG/Buy/Dress");
    // The currency icon is found by position, not by name: it has to stay the first child of the
    // buy button. A button without children leaves the icon null.
    if (buyButton && buyButton->transform().childCount() > 0) {
        icon = buyButton->transform().GetChild(0).gameObject().GetComponent<engine::Image>();
    }
    Discount = RequiredChild<engine::Image>(*this, "Suit/BG/Buy/discount");
    money = RequiredChild<engine::Text>(*this, "Suit/BG/Buy/discount/Text");
    Name = RequiredChild<engine::Text>(*this, "Suit/BG/Name");
    DetailButton = RequiredChild<engine::Button>(*this, "Suit/BG/DetailButton");
    Back = RequiredChild<engine::Button>(*this, "BG/Back");
    DressButton = RequiredChild<engine::Toggle>(*this, "DressButton");
    RoomButton = RequiredChild<engine::Toggle>(*this, "RoomButton");
    StoreButton = RequiredChild<engine::Toggle>(*this, "StoreButton");
    TicketText = RequiredChild<engine::Text>(*this, "ticket/Text");
    StorePanel = RequiredChild<engine::GameObject>(*this, "StorePanel");
    AllImage = RequiredChild<engine::GameObject>(*this, "Suit/Down/All/Image");
    BuyImage = RequiredChild<engine::GameObject>(*this, "Suit/Down/Buy/Image");
    DidImage = RequiredChild<engine::GameObject>(*this, "Suit/Down/Did/Image");

    // Pairs each button's path with its handler. The buy button is looked up a second time here so
    // that its click is wired in the same loop.
    const std::pair<const char*, void (ShopPanel::*)()> buttons[] = {{"Suit/Down/All", &ShopPanel::AllSuit},
                                                                     {"Suit/Down/Buy", &ShopPanel::BuySuit},
                                                                     {"Suit/Down/Did", &ShopPanel::DidSuit},
                                                                     {"Suit/BG/Buy", &ShopPanel::OnClickBuyButton}};
    for (const auto& [path, call] : buttons) {
        if (auto* button = RequiredChild<engine::Button>(*this, path)) {
            button->onClick.AddListener(*this, call);
        }
    }
    if (Back) {
        // Needs nothing from this panel, so the listener captures no handle to it.
        Back->onClick.AddListener([] { PanelController::Instance()->BackFunction(); });
    }
    if (DetailButton) {
        DetailButton->onClick.AddListener([] { PanelController::Instance()->GotoPanel(PanelType::Detail); });
    }
    const auto events = EventManager::Instance();
    // Two channels meet here: typed delegates on EventManager, and messages keyed by EventType.
    // For suitDiscount and Buy the message is the text of a reply, which the handler has to parse
    // and check itself.
    listeners_.Add(events, &EventManager::TicketChangeEvent,
                   EventManager::CoinChangeDelegate(this, &ShopPanel::TicketChangeEvent));
    listeners_.Add(events, &EventManager::CtrPayEvent, EventManager::ButtonCtr(this, &ShopPanel::PayState));
    listeners_.Add(EventType::NetDataLoaded, CallBack<>(this, &ShopPanel::InitBuySuit));
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &ShopPanel::Init));
    listeners_.Add(EventType::suitDiscount, CallBack<std::string>(this, &ShopPanel::WishHandler));
    listeners_.Add(EventType::Buy, CallBack<std::string>(this, &ShopPanel::BuyHandler));
}

void ShopPanel::Start() {
    PanelBase::Start();
    // The panel may be gone when the delay ends, hence the handle. The call comes once, and CellOf
    // finds the cell only when it is already in a grid with its suit set, so the delay has to
    // outlast the building of the cells.
    world().scheduler().Invoke(
        GetInstanceID(), "HideMoneySuit",
        [self = engine::Ref<ShopPanel>(this)] {
            if (self) {
                self->HideMoneySuit();
            }
        },
        HideMoneySuitDelay);
}

// Only ever hides. Showing the cell again is left to ShowMoneySuit, which the filters call.
void ShopPanel::HideMoneySuit() {
    if (DataManager::Instance()->ShowPay()) {
        return;
    }
    if (SuitItem* cell = CellOf(ConstNumber::DefaultMoneySuit)) {
        cell->gameObject().SetActive(false);
    }
}

// Each tab has a plain label and one for its selected look, and both take the same text number.
// The filter buttons have a single label.
void ShopPanel::Init() {
    static constexpr struct {
        const char* path;
        int number;
    } labels[] = {{"DressButton/Text", DressTabText},  {"DressButton/select/Text", DressTabText},
                  {"RoomButton/Text", RoomTabText},    {"RoomButton/select/Text", RoomTabText},
                  {"StoreButton/Text", StoreTabText},  {"StoreButton/select/Text", StoreTabText},
                  {"Suit/Down/All/Text", AllText},     {"Suit/Down/Buy/Text", OwnedText},
                  {"Suit/Down/Did/Text", NotOwnedText}};
    for (const auto& label : labels) {
        SetLanguageText(RequiredChild<engine::Text>(*this, label.path), label.number, "ShopPanel");
    }
}

// Switches the store tab and the hub's firstObj together, so both follow the same state. The hub
// is reached through the network manager, and either may be absent.
void ShopPanel::PayState(bool isShow) {
    if (StoreButton) {
        StoreButton->gameObject().SetActive(isShow);
    }
    HttpManager* http = HttpManager::instance.Get();
    StartPanel* hub = http != nullptr ? http->startPanel.Get() : nullptr;
    if (hub != nullptr && hub->firstObj) {
        hub->firstObj->SetActive(isShow);
    }
}

void ShopPanel::TicketChangeEvent(int Sum) {
    SetText(TicketText, std::to_string(Sum));
}

void ShopPanel::OnDiamondClick() {
    if (StoreButton) {
        StoreButton->SetIsOn(true);
    }
}

// The outfit tab is switched on at once, while the owned cells wait for OwnedCellsDelay.
void ShopPanel::InitBuySuit() {
    world().scheduler().Invoke(
        GetInstanceID(), "Init2",
        [self = engine::Ref<ShopPanel>(this)] {
            if (self) {
                self->Init2();
            }
        },
        OwnedCellsDelay);
    if (DressButton) {
        DressButton->SetIsOn(true);
    }
}

// Builds the item cells of the suits already owned, then asks for the discounts. The answer
// arrives in WishHandler.
void ShopPanel::Init2() {
    for (const auto& suit : DataManager::Instance()->AlreadyTao()) {
        if (suit) {
            BuildOwnedCells(*suit);
        }
    }
    if (HttpManager::instance) {
        HttpManager::instance->Send(EventType::suitDiscount, SendMsg::WishSuit{}, true, false);
    }
}

// Serves both the start, for suits owned already, and BuyHandler, for one just bought. dressType 1
// takes its items from the room table, the other types from the body catalogue; an unknown id
// costs only its own cell.
void ShopPanel::BuildOwnedCells(const SuitJsonObject& suit) {
    const auto data = DataManager::Instance();
    const auto assets = AssetsManager::Instance();
    if (suit.dressType == 1) {
        for (const auto& room : RoomSuitLayout(suit)) {
            assets->CreateSmallItem(room, true);
        }
        return;
    }
    // Subscriber suits give cells only while the subscription lasts.
    if (suit.dressType == 3 && !data->ExisSub()) {
        return;
    }
    for (const int id : suit.group.itemId) {
        const auto found = data->BodyJson().find(id);
        if (found == data->BodyJson().end()) {
            engine::Debug::LogWarning("ShopPanel: suit " + std::to_string(suit.packageId) + " names item " +
                                      std::to_string(id) + ", which the catalogue lacks; skipped");
            continue;
        }
        assets->CreateSmallItem(found->second, true);
    }
}

// Takes in the wish discounts and then sorts the shown cells by ownership. A reply that does not
// pass the check changes nothing, and the sorting is left out as well.
void ShopPanel::WishHandler(const std::string& msg) {
    const auto data = PassedData<BackMsg::WishSuit>(msg, ReplyCheck{"ShopPanel", "suit discounts", FailedReplyShows::Toast});
    if (!data) {
        return;
    }
    const auto store = DataManager::Instance();
    for (const auto& entry : data->shop) {
        if (store->TaoJson().count(entry.suit) == 0) {
            engine::Debug::LogWarning("ShopPanel: a discount for suit " + std::to_string(entry.suit) +
                                      ", which the suit table lacks; skipped");
            continue;
        }
        // A discount brings the wish suit's cell into view. Entering it in AllShowSuit puts it
        // under the filters and into the sorting below.
        if (const auto wished = store->WishSuitCells.find(entry.suit); wished != store->WishSuitCells.end()) {
            if (wished->second) {
                wished->second->SetActive(true);
                store->AllShowSuit[entry.suit] = wished->second;
            }
        }
        WishSuitArr[entry.suit] = entry;
    }
    // Has to follow the loop above, so that wish cells just added are sorted too. Entries are
    // assigned by suit id, so a repeated reply overwrites them instead of adding duplicates.
    for (const auto& [id, cell] : store->AllShowSuit) {
        (Owned(id) ? store->AllBuySuit : store->AllDidSuit)[id] = cell;
    }
}

void ShopPanel::ShowCells(const std::map<int, engine::Ref<engine::GameObject>>& cells, bool shown) {
    for (const auto& [id, cell] : cells) {
        if (cell) {
            cell->SetActive(shown);
        }
    }
}

// Runs after the cells are switched, because the filter may have turned this one on. It then
// depends on ShowPay alone: with purchases on, the cell shows under all three filters, even if its
// suit does not match.
void ShopPanel::ShowMoneySuit() {
    if (SuitItem* cell = CellOf(ConstNumber::DefaultMoneySuit)) {
        cell->gameObject().SetActive(DataManager::Instance()->ShowPay());
    }
}

// Compares the objects themselves, so the chosen mark goes on and the other two go off. A null
// choice turns off the marks that exist.
void ShopPanel::Highlight(const engine::Ref<engine::GameObject>& chosen) const {
    for (const auto* image : {&AllImage, &BuyImage, &DidImage}) {
        if (*image) {
            (*image)->SetActive(image->Get() == chosen.Get());
        }
    }
}

void ShopPanel::AllSuit() {
    ShowCells(DataManager::Instance()->AllShowSuit, true);
    ShowMoneySuit();
    Highlight(AllImage);
}

// Hides the full set before showing the owned part; otherwise cells left by the previous filter
// would stay. DidSuit works the same way with the suits not owned.
void ShopPanel::BuySuit() {
    const auto data = DataManager::Instance();
    ShowCells(data->AllShowSuit, false);
    ShowCells(data->AllBuySuit, true);
    ShowMoneySuit();
    Highlight(BuyImage);
}

void ShopPanel::DidSuit() {
    const auto data = DataManager::Instance();
    ShowCells(data->AllShowSuit, false);
    ShowCells(data->AllDidSuit, true);
    ShowMoneySuit();
    Highlight(DidImage);
}

// Paints in layers, and a later one overrides an earlier: first the defaults, then the price for
// this player, then a wish discount, then ownership. A suit with price 200, reduction 180 and wish
// discount 25 gets "180" first and ends with "150".
void ShopPanel::OnClickSuitItem(SuitItem& suitItem) {
    if (!suitItem.myJsonObject) {
        engine::Debug::LogWarning("ShopPanel: a suit cell without its suit was tapped");
        return;
    }
    const SuitJsonObject& suit = *suitItem.myJsonObject;
    const auto data = DataManager::Instance();
    const bool subscriber = data->ExisSub();
    const bool special = data->SpecialsuitList.count(suit.packageId) != 0;
    // The old cell is deselected before the new one is selected, so tapping the same cell twice
    // leaves it selected.
    if (PreItem) {
        PreItem->OnSelectBg(false);
    }
    suitItem.OnSelectBg(true);
    PreItem = &suitItem;
    if (BG) {
        BG->sprite = suitItem.GetMySprite();
    }

    // Undoes what an earlier tap may have left: a hidden icon, a centred or disabled price text,
    // the yellow button and the dress label.
    Show(icon, true);
    if (PriceText) {
        PriceText->transform().SetLocalPosition(BesideIcon);
        PriceText->SetEnabled(true);
    }
    if (buySprite && BuyDialog()) {
        buySprite->sprite = BuyDialog()->greenSprite;
    }
    Show(Discount, true);
    if (DressDes) {
        DressDes->SetEnabled(false);
    }
    // The badge carries the full price, which the wish step below compares with the price to pay.
    SetText(money, std::to_string(suit.price));
    SetLanguageText(Name.Get(), suit.nameID, "ShopPanel");

    if (BuyDialog()) {
        const auto& currency = suit.isDiamond ? BuyDialog()->diamondSprite : BuyDialog()->coinSprite;
        for (const auto* image : {&icon, &Discount}) {
            if (*image) {
                (*image)->sprite = currency;
            }
        }
    }

    // For a special suit, discountPrice is the number of a language text, not an amount. A text
    // needs no currency, so the icon goes and the label moves to the middle.
    const auto textInPlaceOfPrice = [&] {
        SetText(PriceText, LanguageTextOf(suit.discountPrice));
        Show(icon, false);
        if (PriceText) {
            PriceText->transform().SetLocalPosition(Alone);
        }
    };
    if (subscriber) {
        if (special) {
            textInPlaceOfPrice();
            SetText(money, "0");
        } else {
            SetText(PriceText, std::to_string(suit.discountPrice));
        }
    } else {
        // Later assignments win: a special suit's text replaces the price, and a non-zero
        // reduction replaces either one. Price 200 with reduction 150 ends as "150".
        SetText(PriceText, std::to_string(suit.price));
        if (special) {
            textInPlaceOfPrice();
        }
        if (suit.pricereduction != 0) {
            SetText(PriceText, std::to_string(suit.pricereduction));
        }
    }

    // This shared handle tells the buy button, WearAll and BuyHandler which suit is meant.
    data->CurrentSuitItem = &suitItem.gameObject();
    // A previously tapped suit that was owned may have hidden the button.
    if (buyButton) {
        buyButton->gameObject().SetActive(true);
    }
    // Neither a subscription nor a reduction lowers the price, so there is nothing to set against
    // it in the badge.
    if (!subscriber && suit.pricereduction == 0) {
        Show(Discount, false);
    }
    // Looked up last among the prices, matching the precedence in ChargeOf. A discount of 0 on a
    // price of 200 makes both texts "200", and the badge is hidden again.
    if (const auto wish = WishSuitArr.find(suit.packageId); wish != WishSuitArr.end()) {
        Show(Discount, true);
        SetText(PriceText, WishPriceText(suit.price, wish->second.discount));
        if (money && PriceText && money->text == PriceText->text) {
            Show(Discount, false);
        }
    }
    // Ownership overrides any price shown: a suit with isZereziv offers to be put on, another one
    // has nothing left to buy and loses its button.
    if (Owned(suit.packageId)) {
        Show(Discount, false);
        if (suit.isZereziv) {
            ShowDressState();
        } else if (buyButton) {
            buyButton->gameObject().SetActive(false);
        }
    }
}

// Turns the buy button into a button for putting the suit on. BuyText goes into the disabled price
// label as a marker that OnClickBuyButton compares against, while DressDes carries the visible
// words. Changing the marker in one place alone would send an owned suit down the purchase path.
void ShopPanel::ShowDressState() {
    if (buyButton) {
        buyButton->gameObject().SetActive(true);
    }
    if (PriceText) {
        PriceText->text = BuyText;
        PriceText->SetEnabled(false);
        PriceText->transform().SetLocalPosition(Alone);
    }
    if (DressDes) {
        DressDes->SetEnabled(true);
        SetLanguageText(DressDes.Get(), DressDesText, "ShopPanel");
    }
    if (buySprite && BuyDialog()) {
        buySprite->sprite = BuyDialog()->yellowSprite;
    }
    Show(icon, false);
}

// Decides by the text on the price label first and by the suit second, so whatever paints that
// label also chooses what the button does.
void ShopPanel::OnClickBuyButton() {
    const auto data = DataManager::Instance();
    SuitItem* cell = data->CurrentSuitItem ? data->CurrentSuitItem->GetComponent<SuitItem>() : nullptr;
    if (cell == nullptr) {
        // With no current suit, the first cell of the outfit grid stands in.
        engine::Transform* grid = PlayerManager::Instance ? PlayerManager::Instance->TaoTransform.Get() : nullptr;
        if (grid != nullptr && grid->childCount() > 0) {
            cell = grid->GetChild(0).gameObject().GetComponent<SuitItem>();
        }
    }
    if (cell == nullptr || !cell->myJsonObject) {
        engine::Debug::LogWarning("ShopPanel: no suit to buy");
        return;
    }
    const SuitJsonObject& suit = *cell->myJsonObject;
    const std::string shown = PriceText ? PriceText->text : std::string();
    // Both sides come from the same language table, which lets the painted text identify a suit
    // given for rating.
    if (shown == LanguageTextOf(RateUsText)) {
        if (SmallTools::_instance) {
            SmallTools::_instance->toAppStore = true;
        }
        if (PlayerManager::Instance) {
            PlayerManager::Instance->OnClickOpenStore();
        }
        return;
    }
    if (shown == BuyText) {
        WearAll();
        return;
    }
    // A special suit leads to another panel instead of a payment, unless its id is the one
    // GuildSuit returns; that one goes on to the dialog. The shop steps back before the other
    // panel opens, and isOpen of -1 means no panel follows.
    if (const auto special = data->SpecialsuitList.find(suit.packageId);
        special != data->SpecialsuitList.end() && ShopGlobals::Instance()->GuildSuit() != suit.packageId) {
        if (special->second.isClose) {
            PanelController::Instance()->BackFunction();
        }
        if (special->second.isOpen != -1) {
            PanelController::Instance()->GotoPanel(static_cast<PanelType>(special->second.isOpen));
        }
        return;
    }
    std::optional<int> wishDiscount;
    if (const auto wish = WishSuitArr.find(suit.packageId); wish != WishSuitArr.end()) {
        wishDiscount = wish->second.discount;
    }
    // The cost is worked out again from the suit and not read off the label, which may hold a
    // fraction or words. The cell itself goes along as the item to buy.
    EventManager::Instance()->OnClickPayGrid(ChargeOf(suit, data->ExisSub(), wishDiscount), cell);
}

// Clears first and dresses in the coroutine a frame later, so the new items are not among those
// being cleared.
void ShopPanel::WearAll() {
    const auto data = DataManager::Instance();
    SuitItem* cell = data->CurrentSuitItem ? data->CurrentSuitItem->GetComponent<SuitItem>() : nullptr;
    if (cell == nullptr || !cell->myJsonObject) {
        engine::Debug::LogWarning("ShopPanel: no suit to put on");
        return;
    }
    if (cell->myJsonObject->dressType == 1) {
        ClearRoom();
    } else if (engine::Transform* doll =
                   PlayerManager::Instance ? PlayerManager::Instance->PlayerTransform.Get() : nullptr) {
        ClearDoll(*doll);
    }
    // Passes shared ownership of the suit's record, so it survives the wait even if the cell is
    // destroyed meanwhile.
    StartCoroutine(PutOnNextFrame(cell->myJsonObject));
}

void ShopPanel::ClearRoom() {
    NotBuiltYet(Unbuilt::RoomEditor, "clearing the room before a room suit");
}

void ShopPanel::ClearDoll(engine::Transform& doll) {
    if (ClearZereziv* clear = ClearZereziv::_instance.Get()) {
        clear->OnClickClear(doll, false);
        return;
    }
    engine::Debug::LogWarning("ShopPanel: no clear button in the scene; the suit goes on over the worn items");
}

engine::Routine ShopPanel::PutOnNextFrame(std::shared_ptr<SuitJsonObject> suit) {
    co_await engine::NextFrame{};
    const auto data = DataManager::Instance();
    const auto events = EventManager::Instance();
    if (suit->dressType == 1) {
        // The suit's own items at their table positions; the placement clones each record.
        for (const auto& room : RoomSuitLayout(*suit)) {
            events->RoomOnClick(room);
        }
    } else {
        // The doll is looked up again after the wait rather than carried over it, since it may
        // have changed in between.
        engine::Transform* doll = PlayerManager::Instance ? PlayerManager::Instance->PlayerTransform.Get() : nullptr;
        for (const int id : suit->group.itemId) {
            const auto found = data->BodyJson().find(id);
            if (found == data->BodyJson().end()) {
                engine::Debug::LogWarning("ShopPanel: suit " + std::to_string(suit->packageId) + " names item " +
                                          std::to_string(id) + ", which the catalogue lacks; skipped");
                continue;
            }
            events->CreateBodyItemAtTransform(found->second, doll, false);
        }
    }
    // Reached even when some items were skipped: the player gets the message and leaves the panel.
    ShowLanguageToast(WornText, "ShopPanel");
    PanelController::Instance()->BackFunction();
}

// Searches the outfit grid, then the room grid, and returns the first match. Cells that are
// switched off are not filtered out, which ShowMoneySuit relies on to bring one back.
SuitItem* ShopPanel::CellOf(int packageId) {
    auto* player = PlayerManager::Instance.Get();
    if (player == nullptr) {
        return nullptr;
    }
    for (const auto* grid : {&player->TaoTransform, &player->RoomTaoTransform}) {
        if (!*grid) {
            continue;
        }
        for (engine::Transform* child : (*grid)->children()) {
            auto* cell = child->gameObject().GetComponent<SuitItem>();
            if (cell != nullptr && cell->myJsonObject && cell->myJsonObject->packageId == packageId) {
                return cell;
            }
        }
    }
    return nullptr;
}

// Applies a confirmed purchase in a fixed order: record the suit, update the balances, repaint the
// button, build the item cells, regroup the shop cell, then show the award. A failed reply, or a
// suit the table lacks, stops before anything is changed.
void ShopPanel::BuyHandler(const std::string& msg) {
    const auto data = PassedData<BackMsg::Buy>(msg, ReplyCheck{"ShopPanel", "suit purchase", FailedReplyShows::Toast});
    if (!data) {
        return;
    }
    const auto store = DataManager::Instance();
    const auto found = store->TaoJson().find(data->packageId);
    if (found == store->TaoJson().end() || !found->second) {
        engine::Debug::LogWarning("ShopPanel: a purchase of suit " + std::to_string(data->packageId) +
                                  ", which the suit table lacks; nothing changes");
        return;
    }
    const std::shared_ptr<SuitJsonObject> suit = found->second;
    // Recorded ahead of the press further down, because OnClickSuitItem asks Owned to choose
    // between a price and the dress button.
    if (JsonManager::instance) {
        JsonManager::instance->WriteTaoJson(suit);
    } else {
        store->AlreadyTao().push_back(suit);
    }
    // The reply's figures are passed on as they are; no price is subtracted here.
    store->Coin(data->gold);
    store->Diamond(data->diamond);
    SuitItem* cell = CellOf(suit->packageId);
    // The purchase still stands without a cell; only the regrouping below is left out.
    if (cell == nullptr) {
        engine::Debug::LogWarning("ShopPanel: suit " + std::to_string(suit->packageId) +
                                  " is bought but has no cell in the shop");
    }
    if (suit->isZereziv) {
        ShowDressState();
    } else if (buyButton) {
        buyButton->gameObject().SetActive(false);
    }
    BuildOwnedCells(*suit);
    // Moves the cell from the not-owned to the owned group. If AllShowSuit has no entry for the
    // suit, the lookup creates an empty handle, which ShowCells passes over.
    if (cell != nullptr) {
        store->AllBuySuit[suit->packageId] = store->AllShowSuit[suit->packageId];
        store->AllDidSuit.erase(suit->packageId);
    }
    // Presses the selected cell as a tap would, so the panel is painted anew with the suit now
    // owned.
    if (store->CurrentSuitItem) {
        if (auto* selected = store->CurrentSuitItem->GetComponent<engine::Button>()) {
            selected->Press();
        }
    }
    // Steps back before the award opens; in the other order the step back would act on the award
    // panel.
    PanelController::Instance()->BackFunction();
    if (AwardPanel* award = AwardPanel::OfHub("suit " + std::to_string(suit->packageId))) {
        award->ShowAward(AssetsManager::Instance()->GetImage(SuitItem::PicturePath(*suit)), 0, true, true, 1.0f,
                         1.0f);
        PanelController::Instance()->GotoPanel(PanelType::Award);
    }
    // The event name ends in the suit's id, so each suit is counted apart: suit 12 adds "_12" to
    // the room or outfit prefix.
    const std::string& kind = suit->dressType == 1 ? EventContent::PopularProduct_Room : EventContent::PopularProduct_Suit;
    FireBasemgr::Instance()->FirebaseEvnet(kind + "_" + std::to_string(suit->packageId));
}

// Grows the panel to full scale on all axes, which also undoes the narrowed x left by
// CC_OnPanelExitToPre.
void ShopPanel::ON_OnPanelEnterFromPre() {
    Mask(true);
    engine::DOScale(transform(), 1.0f, OpenSeconds);
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::Revenue_openStore);
}

void ShopPanel::OP_OnPanelExitToNext() {
    engine::Debug::Log("NotImplementedException");
}

void ShopPanel::CP_OnPanelEnterFromNext() {
    Mask(true);
}

// Sets the mask again after the panel on top has closed, except when that was an award panel with
// entries still in awardItems; then the mask is left as it is.
void ShopPanel::CP_OnPanelEnterFromNext(PanelBase& closed) {
    const auto* award = dynamic_cast<const AwardPanel*>(&closed);
    if (award == nullptr || award->awardItems.empty()) {
        Mask(true);
    }
}

// Closes by narrowing x to HiddenScale; the object is not deactivated here, so its listeners can
// still receive replies.
void ShopPanel::CC_OnPanelExitToPre() {
    Mask(false);
    engine::DOScaleX(transform(), HiddenScale, CloseSeconds);
}

} // namespace zereziv
