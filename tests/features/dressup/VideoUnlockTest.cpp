// A locked outfit item: its cell opens the buy dialog with one video as the price; the video's reward asks the
// server to unlock it, and only a passing reply makes it owned.
#include "DressUpFixture.h"

#include "core/AwardPanel.h"
#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "engine/ui/Image.h"
#include "core/IBuyBase.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "net/messages/SendMsgShop.h"
#include "zereziv/records/CoinType.h"

#include <algorithm>
#include <string>

namespace {

using dressuptest::BigEquipTypeID;
using dressuptest::BodySmallItem;
using dressuptest::DataManager;
using dressuptest::DressUpFixture;
using zereziv::PanelType;

// The server's request log is read by this path; the rules that change its replies must name the
// same one.
constexpr const char* kUnlockPath = "/shop/unlockItemNon";
constexpr const char* kBuyButton = "ZezevodOvivObject/Before/Pay/BuyPanel/Image/ShowImage/Buy";

// What the buy dialog is asked to show.
class PayGridLog {
public:
    PayGridLog() { zereziv::EventManager::Instance()->OnClickPayGridEvent.Add(Listener()); }
    // The listener captures this object, so it has to be removed before the object goes, or the
    // event would call into a dead one.
    ~PayGridLog() { zereziv::EventManager::Instance()->OnClickPayGridEvent.Remove(Listener()); }
    // A copy would not be subscribed itself, yet its destructor would try to remove a listener.
    PayGridLog(const PayGridLog&) = delete;
    PayGridLog& operator=(const PayGridLog&) = delete;

    // The values -1 and null stand until the event is heard, so a dialog that was never asked for
    // cannot match a real price and cell.
    int price = -1;
    zereziv::IBuyBase* item = nullptr;

private:
    zereziv::CallBack<int, zereziv::IBuyBase*> Listener() {
        // A new callback is built for adding and another for removing; the shared token is what
        // ties the two together.
        return {token_, [this](int paid, zereziv::IBuyBase* bought) {
                    price = paid;
                    item = bought;
                }};
    }
    zereziv::CallBackToken token_;
};

class VideoUnlockTest : public DressUpFixture {
protected:
    // The first locked top, on its page.
    BodySmallItem& LockedTop() {
        // The page has to be chosen before the cell is handed out, because the tests tap the cell
        // through the pointer.
        ChooseTab(BigEquipTypeID::ShangYi);
        const auto locked = Cells(BigEquipTypeID::ShangYi, false);
        EXPECT_FALSE(locked.empty());
        EXPECT_TRUE(locked.front()->Locked());
        return *locked.front();
    }
    // Looks for the record id in the player's data, while Listed looks for the cell's object in
    // the locked list. Together with Locked() they check an unlock in three separate places.
    static bool Owned(int id) {
        const auto& owned = DataManager::Instance()->AlreadyBody();
        return std::any_of(owned.begin(), owned.end(), [id](const auto& row) { return row->zerezivID == id; });
    }
    static bool Listed(const BodySmallItem& cell) {
        const auto& list = DataManager::Instance()->unLockList;
        return std::find(list.begin(), list.end(), engine::Ref<engine::GameObject>(&cell.gameObject())) != list.end();
    }
    // The video has paid: the unlock goes out and its reply comes back.
    void VideoRewarded(BodySmallItem& cell, std::size_t requests = 1) {
        cell.UnlockAfterVideo();
        // Both halves are needed: the count shows that the request reached the server, and nothing
        // in flight shows that the reply is back. The requests argument is the total expected so
        // far, not the number added by this call.
        ASSERT_TRUE(RunUntil([&] {
            return server().RequestCount(kUnlockPath) == requests && http().RequestsInFlight() == 0;
        }));
        test().Step();
    }
};

TEST_F(VideoUnlockTest, ALockedCellOpensTheBuyDialogForOneVideoAndTheWatchedVideoUnlocksIt) {
    Play([this] {
        AtDressUp();
        BodySmallItem& cell = LockedTop();
        // The log must exist before the tap, since it hears only events raised during its life.
        PayGridLog dialog;
        // Taken before the tap, so an item put on by mistake would change the list.
        const auto layers = LayerIds();
        ASSERT_TRUE(Tap(CellPath(cell)));
        EXPECT_EQ(dialog.price, cell.MyDataFormJson->productPrice);
        EXPECT_EQ(dialog.item, &cell);
        EXPECT_EQ(cell.BuyType(), zereziv::CoinType::singleAds);
        EXPECT_EQ(cell.GetMySprite(), cell.childImage->sprite);
        EXPECT_EQ(cell.GetScale(), engine::Vector2(1.0f, 1.0f));
        EXPECT_EQ(LayerIds(), layers) << "a locked item is not put on";
        EXPECT_TRUE(cell.State);
        // The dialog is expected on top of the panel stack only after these frames.
        test().StepSeconds(0.3);
        EXPECT_EQ(Top(), PanelType::Buy);

        // No video ready: the player is told and nothing is sent.
        ASSERT_TRUE(Tap(kBuyButton));
        EXPECT_FALSE(devices().adverts().ShowingPlacement());
        // The wait gives a wrongly sent request time to arrive before the count is read as 0.
        test().StepSeconds(1.5);
        EXPECT_EQ(server().RequestCount(kUnlockPath), 0u) << "no video, no unlock";

        devices().adverts().SetRewardedVideoReady(true);
        ASSERT_TRUE(Tap(kBuyButton));
        EXPECT_EQ(devices().adverts().ShowingPlacement(), "BodySingle");
        // The reward comes through the advert device here, so the whole way from the dialog's
        // button to the unlock request is run, where the other tests call UnlockAfterVideo
        // directly.
        ASSERT_TRUE(devices().adverts().FinishWithReward());
        ASSERT_TRUE(RunUntil([&] { return server().RequestCount(kUnlockPath) == 1 && http().RequestsInFlight() == 0; }));
        test().Step();
        EXPECT_FALSE(cell.Locked());
        EXPECT_FALSE(Listed(cell));
        EXPECT_TRUE(Owned(cell.MyDataFormJson->zerezivID));
        EXPECT_EQ(test().ErrorCount(), 0u);
    });
}

TEST_F(VideoUnlockTest, TheRewardUnlocksTheItemOnThePassingReplyAndTheNextLoginListsItOwned) {
    Play([this] {
        AtDressUp();
        BodySmallItem& cell = LockedTop();
        // The id is copied out because the second login below builds new cells, and the item has
        // to be found again among them.
        const int id = cell.MyDataFormJson->zerezivID;
        ASSERT_TRUE(Listed(cell));
        VideoRewarded(cell);
        const auto requests = server().Requests(kUnlockPath);
        // The body carries the id alone; for id 804 it would be {"zerezivId":804}.
        EXPECT_EQ(requests[0].body, R"({"zerezivId":)" + std::to_string(id) + "}");
        EXPECT_EQ(requests[0].code, 0);
        EXPECT_FALSE(cell.Locked());
        EXPECT_FALSE(Listed(cell));
        EXPECT_TRUE(Owned(id));
        EXPECT_EQ(Top(), PanelType::Award);
        EXPECT_EQ(Hub().awardPanel->autoImage->sprite, cell.GetMySprite());
        EXPECT_TRUE(cell.State) << "unselected: the next tap puts it on";
        // The award panel is on top of the stack and has to be closed before the cell is tapped.
        zereziv::PanelController::Instance()->BackFunction();
        ASSERT_TRUE(Tap(CellPath(cell)));
        const auto worn = LayerIds();
        EXPECT_NE(std::find(worn.begin(), worn.end(), id), worn.end()) << "the next tap puts it on";

        const std::int32_t pid = engine::PlayerPrefs::GetInt("pid");
        // Starts again with the stored player id, so the same account logs in. From here the old
        // cell is no longer used; the item is found by its id.
        AtDressUp(pid);
        ChooseTab(BigEquipTypeID::ShangYi);
        const auto locked = Cells(BigEquipTypeID::ShangYi, false);
        // The item is still in the second list after the new login. Being owned shows in its
        // state, not in a move to the free list.
        const auto again = std::find_if(locked.begin(), locked.end(),
                                        [id](const BodySmallItem* c) { return c->MyDataFormJson->zerezivID == id; });
        ASSERT_NE(again, locked.end());
        EXPECT_FALSE((*again)->Locked());
        EXPECT_FALSE(Listed(**again));
        EXPECT_TRUE(Owned(id));
    });
}

// One kind of failed reply: the rule is the tail of a JSON object, completed in the test with the
// path, and the toast is the text the player must see.
struct RefusalCase {
    const char* name;
    std::string rule;
    std::string toast;
};

// Adds a failure row to the unlock helpers, so each bad reply goes through the same steps and
// checks.
class UnlockRefusalTest : public VideoUnlockTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusing code shows its message; a reply that does not read shows the server error. The cell stays locked.
TEST_P(UnlockRefusalTest, AFailedUnlockShowsItsToastAndTheCellStaysLocked) {
    Play([this] {
        AtDressUp();
        BodySmallItem& cell = LockedTop();
        const int id = cell.MyDataFormJson->zerezivID;
        // The rule has to be in place before the request goes out. The refused row makes {"path":
        // "/shop/unlockItemNon", "action": "code", "value": 20}.
        AddRule(R"({"path": "/shop/unlockItemNon", )" + GetParam().rule + "}");
        VideoRewarded(cell);
        EXPECT_EQ(Toast(), GetParam().toast);
        EXPECT_TRUE(cell.Locked());
        EXPECT_TRUE(Listed(cell));
        EXPECT_FALSE(Owned(id));
        EXPECT_EQ(Top(), PanelType::Dress) << "no award";
    });
}

// Only the first row carries a refusing code. The other three say code 0 but are cut short, have a
// list as data, or have no data, so code 0 alone must not unlock the item.
INSTANTIATE_TEST_SUITE_P(
    Replies, UnlockRefusalTest,
    ::testing::Values(RefusalCase{"refused", R"("action": "code", "value": 20)", "This is not available."},
                      RefusalCase{"malformed", R"("action": "body", "value": "{\"code\":0,")",
                                  "The server is busy. Please try again later."},
                      RefusalCase{"wrong_typed", R"("action": "body", "value": "{\"code\":0,\"data\":[804]}")",
                                  "The server is busy. Please try again later."},
                      RefusalCase{"no_data", R"("action": "body", "value": "{\"code\":0}")",
                                  "The server is busy. Please try again later."}),
    logintest::CaseName());

TEST_F(VideoUnlockTest, AnExpiredLoginSendsTheUnlockOnceMoreAfterTheReloginAndThenItIsOwned) {
    Play([this] {
        AtDressUp();
        BodySmallItem& cell = LockedTop();
        // The rule answers once, with code 100, so the first request fails and the repeat gets the
        // server's normal reply.
        AddRule(R"({"path": "/shop/unlockItemNon", "action": "code", "value": 100, "times": 1})");
        cell.UnlockAfterVideo();
        // Waiting for a count of 2 covers the login in between, as the second unlock request goes
        // out only after it.
        ASSERT_TRUE(RunUntil([&] {
            return server().RequestCount(kUnlockPath) == 2 && http().RequestsInFlight() == 0;
        }));
        test().Step();
        const auto requests = server().Requests(kUnlockPath);
        EXPECT_EQ(requests[0].code, 100);
        EXPECT_EQ(requests[1].code, 0);
        // The repeat must be the same message, so that the item asked for first is the one
        // unlocked.
        EXPECT_EQ(requests[1].body, requests[0].body);
        EXPECT_FALSE(cell.Locked());
        EXPECT_TRUE(Owned(cell.MyDataFormJson->zerezivID));
        // A third request could still come late, so the count is read again after another second.
        test().StepSeconds(1.0);
        EXPECT_EQ(server().RequestCount(kUnlockPath), 2u) << "sent once more, not twice";
    });
}

TEST_F(VideoUnlockTest, TheUnlockGoesOutWhileAnotherGuardedRequestIsInFlight) {
    Play([this] {
        AtDressUp();
        BodySmallItem& cell = LockedTop();
        // The hang keeps the advert request unanswered, which holds the client busy while the
        // unlock is sent.
        AddRule(R"({"path": "/player/lookAd", "action": "hang"})");
        zereziv::SendMsg::WatchAd watch;
        http().Send(zereziv::EventType::WatchAd, watch, true, true);
        ASSERT_TRUE(http().isBusy);
        cell.UnlockAfterVideo();
        // Only the count is waited for here: the held request keeps the number in flight above
        // zero until it is released below.
        ASSERT_TRUE(RunUntil([&] { return server().RequestCount(kUnlockPath) == 1; }));
        server().control().ReleaseHangs();
        // With the hang released both replies can come in, and the lock is checked once nothing is
        // left in flight.
        ASSERT_TRUE(RunUntil([&] { return http().RequestsInFlight() == 0; }));
        test().Step();
        EXPECT_FALSE(cell.Locked());
    });
}

} // namespace
