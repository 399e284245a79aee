// The buy dialog as the player meets it in the dress-up scene: an item raises its price, the dialog shows
// its picture, price and currency, and Buy either asks the item to send its purchase or leads to the
// not-enough dialog.
#include "tests/features/shop/ShopFixture.h"

#include "core/AwardPanel.h"
#include "core/EventManager.h"
#include "core/IBuyBase.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "features/StartPanel.h"
#include "features/shop/BuyLosePanel.h"
#include "features/shop/PayController.h"
#include "net/HttpManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using shoptest::ShopFixture;
using zereziv::CoinType;
using zereziv::PanelType;
using zereziv::PayController;

// Something the dialog sells, of one cost kind, that counts the purchases it was asked to send.
class CountedPurchase : public engine::MonoBehaviour, public zereziv::IBuyBase {
public:
    // Item() sets this right after adding the component and BuyType() hands it out, so it has to
    // be set before Offer() raises the price.
    CoinType kind = CoinType::Gold;
    // HttpRequest() is the one place that raises this, so a count of 0 after a tap on Buy means
    // the dialog did not pass the purchase on.
    int requests = 0;

    // The null icon makes the dialog fall back on GetMySprite(), and the picture checks of the
    // cost test rest on that.
    std::shared_ptr<engine::Sprite> BuyIcon() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() const override { return nullptr; }
    CoinType BuyType() const override { return kind; }
    void OnClickBuySucceed() override {}
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override { return PayController::CurrencySprite("StaticImage/star"); }
    // The two factors differ so that swapped axes would show. The third one is expected as 0 on
    // the pictures that take this scale.
    engine::Vector2 GetScale() override { return {2.0f, 1.5f}; }
    void HttpRequest() override { ++requests; }
};

// Tests call AtHub() first, then Item(), then Offer(), and tap BuyButton last. Offer() needs the
// scene's dialog to be there to hear the event.
class BuyDialogTest : public ShopFixture {
public:
    static constexpr const char* BuyButton = "Pay/BuyPanel/Image/ShowImage/Buy";

    // The world owns the object, so the reference is good until that object is destroyed. A new
    // item counts from zero requests.
    CountedPurchase& Item(CoinType kind) {
        auto& item = world().CreateObject("purchase").AddComponent<CountedPurchase>();
        item.kind = kind;
        return item;
    }
    static PayController& Pay() { return PayController::_instance.Value(); }
    // Raises the item's price as a cell does and lets the dialog open.
    void Offer(CountedPurchase& item, int price) {
        // The price travels through the event and not by a call on the dialog, so the dialog's own
        // subscription is tested too. The event carries a plain pointer and does not keep the item
        // alive.
        zereziv::EventManager::Instance()->OnClickPayGrid(price, &item);
        test().StepSeconds(0.3);
    }
};

// One row gives the kind, the balance and the publisher's state, followed by what the dialog must
// show before the tap and what must follow it.
struct CostCase {
    const char* name;
    CoinType kind;
    // The balance of the kind's currency relative to the price.
    int balanceOverPrice;
    // Matters when the balance is short: true leads to the not-enough dialog, false leaves the buy
    // dialog open with a toast.
    bool publisherAnswered;
    // What the player meets.
    bool requested;
    // Buy here means that the dialog stays open after the tap, both when the purchase was
    // requested and when it was turned down with a toast.
    PanelType top;
    // 0 skips the toast check; it does not claim that no toast appeared.
    int toastText;
    const char* shownPrice;
    const char* icon;
    // The icon stands at -90 beside a price and at 0 when the price text is empty, as for the
    // videos.
    float iconX;
};

class BuyDialogCostTest : public BuyDialogTest, public ::testing::WithParamInterface<CostCase> {};

TEST_P(BuyDialogCostTest, ChecksTheBalanceOfTheCostKind) {
    const CostCase& c = GetParam();
    AtHub();
    constexpr int price = 50;
    const auto data = zereziv::DataManager::Instance();
    // Totals only fall here (a rise would open the award pop-up); tickets are compared with gold, so the
    // ticket total stays below the price.
    const int balance = price + c.balanceOverPrice;
    // For gold_one_short the balance is 50 - 1 = 49, so gold becomes 49 and diamonds 0. The
    // currency that is not compared stays at 0, so a check of the wrong one would fail the rows
    // with exactly the price. The video kinds leave both at 0.
    data->Diamond(c.kind == CoinType::Diamond ? balance : 0);
    data->Coin(c.kind == CoinType::Gold || c.kind == CoinType::Ticket ? balance : 0);
    data->Ticket(0);
    data->ShowPay(c.publisherAnswered);
    // Empties the journal after the set-up, so that lines from the start and from setting the
    // totals are not in it when the dialog opens.
    engine::Debug::ClearJournal();

    auto& item = Item(c.kind);
    Offer(item, price);
    // Stops the test here if the dialog did not open, because the checks below read its parts.
    ASSERT_EQ(Top(), PanelType::Buy);
    EXPECT_EQ(Text(Pay().PriceText), c.shownPrice);
    EXPECT_EQ(SpriteName(Pay().coinImage->sprite), c.icon);
    EXPECT_EQ(Pay().coinImage->transform().localPosition(), engine::Vector3(c.iconX, 12.0f, 0.0f));
    EXPECT_EQ(SpriteName(Pay().showImage->sprite), "star") << "an item without its own icon shows its picture";
    EXPECT_EQ(Pay().showImage->transform().localScale(), engine::Vector3(2.0f, 1.5f, 0.0f));

    TapAndSettle(BuyButton);
    // The item counts the call and sends nothing, so no reply comes back. That is why a granted
    // purchase still has the buy dialog on top in the next check.
    EXPECT_EQ(item.requests, c.requested ? 1 : 0);
    EXPECT_EQ(Top(), c.top);
    if (c.toastText != 0) {
        EXPECT_EQ(Toast(), LanguageText(c.toastText));
    }
    if (c.top == PanelType::BuyLose) {
        // The panel is looked up after the tap and checked for null before its tip is read.
        auto* lose = Registered<zereziv::BuyLosePanel>(PanelType::BuyLose);
        ASSERT_NE(lose, nullptr);
        // The tip follows the cost kind: 30001 for diamonds, otherwise 30002. Of the rows below,
        // those that reach this dialog are one diamond row and one gold row.
        EXPECT_EQ(Text(lose->tip), LanguageText(c.kind == CoinType::Diamond ? 30001 : 30002));
    }
    // The award pop-up waits with the item's picture at its scale.
    auto& award = zereziv::HttpManager::instance->startPanel->awardPanel.Value();
    // Checked in all cases, including those without a request, so the picture must be set whether
    // or not the purchase goes ahead.
    EXPECT_EQ(SpriteName(award.autoImage->sprite), "star");
    EXPECT_EQ(award.autoImage->transform().localScale(), engine::Vector3(2.0f, 1.5f, 0.0f));
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// The pairs at 0 and -1 pin the limit: 50 against a price of 50 is enough, 49 is not. Without the
// publisher's answer, short diamonds give text 30004 and short gold gives 30002. With an offset of
// -50 the video rows have nothing to pay with, yet the single item is still requested, while the
// outfit and room slots are not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BuyDialogCostTest,
    ::testing::Values(
        CostCase{"diamonds_exactly_the_price", CoinType::Diamond, 0, true, true, PanelType::Buy, 0, "50", "Diamond", -90},
        CostCase{"diamonds_one_short", CoinType::Diamond, -1, true, false, PanelType::BuyLose, 0, "50", "Diamond", -90},
        CostCase{"diamonds_one_short_no_publisher", CoinType::Diamond, -1, false, false, PanelType::Buy, 30004, "50",
                 "Diamond", -90},
        CostCase{"gold_exactly_the_price", CoinType::Gold, 0, true, true, PanelType::Buy, 0, "50", "Gold", -90},
        CostCase{"gold_one_short", CoinType::Gold, -1, true, false, PanelType::BuyLose, 0, "50", "Gold", -90},
        CostCase{"gold_one_short_no_publisher", CoinType::Gold, -1, false, false, PanelType::Buy, 30002, "50", "Gold",
                 -90},
        CostCase{"tickets_compared_with_gold", CoinType::Ticket, 0, true, true, PanelType::Buy, 0, "50", "ticket", -90},
        CostCase{"tickets_gold_one_short", CoinType::Ticket, -1, false, false, PanelType::Buy, 30002, "50", "ticket",
                 -90},
        CostCase{"outfit_slot_video", CoinType::BodyAds, -50, true, false, PanelType::Buy, 0, "", "video", 0},
        CostCase{"room_slot_video", CoinType::RoomAds, -50, true, false, PanelType::Buy, 0, "", "video", 0},
        CostCase{"single_item_video", CoinType::singleAds, -50, true, true, PanelType::Buy, 0, "", "video", 0}),
    logintest::CaseName());

TEST_F(BuyDialogTest, ASlotVideoGoesToTheAdvertManager) {
    AtHub();
    // The video has to be ready before the tap, since the tap is what starts it.
    devices().adverts().SetRewardedVideoReady(true);
    auto& item = Item(CoinType::RoomAds);
    Offer(item, 0);
    TapAndSettle(BuyButton);
    // While the advert is still showing, the item has not been asked to send anything.
    EXPECT_EQ(item.requests, 0);
    EXPECT_EQ(devices().adverts().ShowingPlacement(), "RoomSaveItem");
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(BuyDialogTest, TheDialogClosesWithTheAwardOfItsPurchase) {
    AtHub();
    auto& item = Item(CoinType::Gold);
    // Gold equal to the price is enough to have the request sent, which the rest of the test
    // builds on.
    zereziv::DataManager::Instance()->Coin(100);
    Offer(item, 100);
    TapAndSettle(BuyButton);
    ASSERT_EQ(item.requests, 1);
    // The item's reply handler announces it, over the dialog.
    auto& award = zereziv::HttpManager::instance->startPanel->awardPanel.Value();
    // CountedPurchase has no reply handler, so the test plays that part: it fills the award first
    // and then brings its panel up over the buy dialog.
    award.ShowAward(item.GetMySprite(), 0, true, true, 1.0f, 1.0f);
    zereziv::PanelController::Instance()->GotoPanel(PanelType::Award);
    ASSERT_EQ(Top(), PanelType::Award);
    TapAndSettle(award.gameObject().name() + "/Image/gongxi");
    EXPECT_EQ(Top(), PanelType::Start);
    // A stack of one shows that the buy dialog left together with the award and is not waiting
    // under the hub.
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(BuyDialogTest, TheCloseButtonAndTheNotEnoughDialogsButtonsLeadBack) {
    AtHub();
    auto& item = Item(CoinType::Gold);
    zereziv::DataManager::Instance()->Coin(10);
    // With 10 gold against a price of 100, this answer is what makes Buy open the not-enough
    // dialog and not just a toast.
    zereziv::DataManager::Instance()->ShowPay(true);
    Offer(item, 100);
    TapAndSettle("Pay/BuyPanel/Image/NoBuy");
    EXPECT_EQ(Top(), PanelType::Start);

    // No closes the not-enough dialog and the buy dialog under it.
    Offer(item, 100);
    TapAndSettle(BuyButton);
    ASSERT_EQ(Top(), PanelType::BuyLose);
    EXPECT_EQ(Text(Registered<zereziv::BuyLosePanel>(PanelType::BuyLose)->tip), LanguageText(30002));
    TapAndSettle("BuyLosePanel/Image/No");
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(StackSize(), 1u);

    // Yes for gold leads to the gold exchange.
    Offer(item, 100);
    TapAndSettle(BuyButton);
    TapAndSettle("BuyLosePanel/Image/Yes");
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_EQ(Logged("Not built yet: the exchanges; opening Convert skipped"), 1u);
    // The same item was offered three times, and none of the three ways out asked it to send a
    // purchase.
    EXPECT_EQ(item.requests, 0);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(BuyDialogTest, AnItemThatGoesWhileTheDialogIsOpenIsNotBought) {
    AtHub();
    auto& item = Item(CoinType::Gold);
    Offer(item, 1);
    world().Destroy(item.gameObject());
    // The frame lets the destruction take effect, so that the item is really gone when Buy is
    // tapped.
    test().Step();
    TapAndSettle(BuyButton);
    // The dialog must notice by itself that the item has gone: it logs one line and stays open.
    // The item's counter cannot be read here, because it went with the object.
    EXPECT_EQ(Logged("PayController: the item of the buy dialog has gone"), 1u);
    EXPECT_EQ(Top(), PanelType::Buy);
}

} // namespace
