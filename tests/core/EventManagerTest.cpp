/*
 * Raises events through the manager's methods and compares what arrived with what was sent. A
 * Counter binds one handler to each of twelve events, and each handler appends one line of text
 * with the event's name and arguments, so a single vector comparison shows which events fired, in
 * what order and how often. The manager is the shared SingleTon instance, which the fixture drops
 * after each test; handlers are bound to a Counter local to the test, so a subscription must not
 * outlive it. The later tests cover duplicate subscriptions, removal, a replaced manager and
 * subscribing during a raise.
 */
#include "core/EventManager.h"
#include "core/IBuyBase.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zereziv::BigEquipTypeID;
using zereziv::BodyJsonObject;
using zereziv::CoinType;
using zereziv::EventManager;
using zereziv::IBuyBase;
using zereziv::RoomJsonObject;
using zereziv::SingleTon;

// A thing for sale as the buy dialog sees it.
struct SaleItem final : IBuyBase {
    // The tests compare only the item's address, so the overrides return null or fixed values just
    // to make the type concrete.
    std::shared_ptr<engine::Sprite> BuyIcon() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() const override { return nullptr; }
    CoinType BuyType() const override { return CoinType::Gold; }
    void OnClickBuySucceed() override {}
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override { return nullptr; }
    engine::Vector2 GetScale() override { return engine::Vector2::one(); }
    void HttpRequest() override {}
};

// Subscribes to every event and writes down which one reached it with what.
struct Counter {
    // Lines in order of arrival. A test that raises several times clears this between raises when
    // it wants to see one raise alone.
    std::vector<std::string> calls;

    void OnSub(bool state) { calls.push_back(std::string("SubChange ") + (state ? "true" : "false")); }
    void OnSaveBody(int id) { calls.push_back("SaveBodyJsonEvent " + std::to_string(id)); }
    void OnSaveRoom(int id) { calls.push_back("SaveRoomJsonEvent " + std::to_string(id)); }
    void OnCoin(int sum) { calls.push_back("CoinChangeEvent " + std::to_string(sum)); }
    void OnDiamond(int sum) { calls.push_back("DiamondChangeEvent " + std::to_string(sum)); }
    void OnTicket(int sum) { calls.push_back("TicketChangeEvent " + std::to_string(sum)); }
    void OnPay(bool isShow) { calls.push_back(std::string("CtrPayEvent ") + (isShow ? "true" : "false")); }
    void OnH5(bool isShow) { calls.push_back(std::string("CtrH5Event ") + (isShow ? "true" : "false")); }
    // The row is read without a null check, so tests must raise this event with a real record. The
    // target may be null and is then written as "none".
    void OnBody(std::shared_ptr<BodyJsonObject> row, engine::Transform* target, bool isClone) {
        bodyRow = row;
        calls.push_back("OnClickEvent " + std::to_string(row->zerezivID) + " " +
                        (target != nullptr ? target->name() : "none") + (isClone ? " clone" : " main"));
    }
    void OnRoom(std::shared_ptr<RoomJsonObject> row) {
        roomRow = row;
        calls.push_back("RoomOnClickEvent " + std::to_string(row->zerezivId));
    }
    // Keeps the bare pointer without owning the item or calling it, so the item has to live until
    // the test has compared the address.
    void OnPayGrid(int price, IBuyBase* item) {
        buyItem = item;
        calls.push_back("OnClickPayGridEvent " + std::to_string(price));
    }
    // The type is written as the text EnumToString gives, not as the C++ identifier: LiuHai with
    // colour 19 on a clone becomes "BodyColorEvent 刘海 19 clone".
    void OnColor(BigEquipTypeID type, std::int16_t colorId, bool isClone) {
        calls.push_back("BodyColorEvent " + engine::EnumToString(type) + " " + std::to_string(colorId) +
                        (isClone ? " clone" : " main"));
    }

    // The last objects received, kept so that a test can compare pointers. The text in calls holds
    // only an id, which a copy of the record would match as well.
    std::shared_ptr<BodyJsonObject> bodyRow;
    std::shared_ptr<RoomJsonObject> roomRow;
    IBuyBase* buyItem = nullptr;

    // Several events share a delegate type: coins, diamonds and tickets all use
    // CoinChangeDelegate. The compiler would therefore accept a handler added to the wrong event,
    // and only the name each handler writes tells them apart.
    void SubscribeTo(EventManager& events) {
        events.SubChange.Add(EventManager::SubDelegate(this, &Counter::OnSub));
        events.SaveBodyJsonEvent.Add(EventManager::LocalDataJsonDelegate(this, &Counter::OnSaveBody));
        events.SaveRoomJsonEvent.Add(EventManager::LocalDataJsonDelegate(this, &Counter::OnSaveRoom));
        events.CoinChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnCoin));
        events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnDiamond));
        events.TicketChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnTicket));
        events.CtrPayEvent.Add(EventManager::ButtonCtr(this, &Counter::OnPay));
        events.CtrH5Event.Add(EventManager::ButtonCtr(this, &Counter::OnH5));
        events.OnClickEvent.Add(EventManager::JsonChangeDelegate(this, &Counter::OnBody));
        events.RoomOnClickEvent.Add(EventManager::RoomJsonChangeDelegate(this, &Counter::OnRoom));
        events.OnClickPayGridEvent.Add(EventManager::PayDelegate(this, &Counter::OnPayGrid));
        events.BodyColorEvent.Add(EventManager::BodyColorDelegate(this, &Counter::OnColor));
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    // With the instance set to null, the next call of Instance() yields a manager without the
    // handlers of this test.
    void TearDown() override { SingleTon<EventManager>::SetInstance(nullptr); }
};

// All twelve handlers are attached for each case, so a raiser that also fired a second event would
// add a second line and fail the comparison. The three events that carry objects are left to the
// next test.
TEST_F(EventManagerTest, EachRaiserReachesOnlyItsOwnEvent) {
    struct Case {
        // Takes the manager as const, so the table compiles only while raising an event needs no
        // mutable access.
        std::function<void(const EventManager&)> raise;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](const EventManager& e) { e.OnSubChange(true); }, "SubChange true"},
        {[](const EventManager& e) { e.OnClickSaveEvent(3); }, "SaveBodyJsonEvent 3"},
        {[](const EventManager& e) { e.OnClickSaveRoomEvent(4); }, "SaveRoomJsonEvent 4"},
        {[](const EventManager& e) { e.OnCoinChange(1500); }, "CoinChangeEvent 1500"},
        {[](const EventManager& e) { e.OnDiamondChange(-2); }, "DiamondChangeEvent -2"},
        {[](const EventManager& e) { e.OnTicketChange(0); }, "TicketChangeEvent 0"},
        {[](const EventManager& e) { e.PayState(false); }, "CtrPayEvent false"},
        {[](const EventManager& e) { e.H5State(true); }, "CtrH5Event true"},
        {[](const EventManager& e) { e.BodyColorChange(BigEquipTypeID::LiuHai, 19, true); },
         "BodyColorEvent 刘海 19 clone"},
        {[](const EventManager& e) { e.BodyColorChange(BigEquipTypeID::HouTouFa, -1, false); },
         "BodyColorEvent 后头发 -1 main"},
    };
    Counter counter;
    const auto events = SingleTon<EventManager>::Instance();
    counter.SubscribeTo(*events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The counter serves all cases; without this the second case would be compared with two
        // lines.
        counter.calls.clear();
        c.raise(*events);
        EXPECT_EQ(counter.calls, std::vector<std::string>{c.expected});
    }
}

// Item clicks hand on the very records and objects the cells hold.
TEST_F(EventManagerTest, ItemEventsPassTheSharedRowsAndObjectsThrough) {
    engine::testing::TestWorld world;
    engine::GameObject& doll = engine::GameObject::Create("Player");
    auto hair = std::make_shared<BodyJsonObject>();
    hair->zerezivID = 2101;
    auto sofa = std::make_shared<RoomJsonObject>();
    sofa->zerezivId = 1502;
    SaleItem item;

    Counter counter;
    const auto events = SingleTon<EventManager>::Instance();
    counter.SubscribeTo(*events);
    // The same row is sent twice, once with a target as the main figure and once with a null
    // target as a clone, so both outcomes of each choice in OnBody appear in the text.
    events->CreateBodyItemAtTransform(hair, &doll.transform(), false);
    events->CreateBodyItemAtTransform(hair, nullptr, true);
    events->RoomOnClick(sofa);
    events->OnClickPayGrid(350, &item);

    EXPECT_EQ(counter.calls,
              (std::vector<std::string>{"OnClickEvent 2101 Player main", "OnClickEvent 2101 none clone",
                                        "RoomOnClickEvent 1502", "OnClickPayGridEvent 350"}));
    // These compare addresses, not contents: the manager must hand on the caller's own objects.
    EXPECT_EQ(counter.bodyRow, hair);
    EXPECT_EQ(counter.roomRow, sofa);
    EXPECT_EQ(counter.buyItem, &item);
}

// Adding an equal handler twice makes two subscriptions, and one Remove takes away just one of
// them. The raise of 20 therefore leaves two lines, and the raise of 30 after the removal leaves
// one.
TEST_F(EventManagerTest, SubscriptionsCountAndUnsubscribeByHandler) {
    Counter counter;
    EventManager& events = *SingleTon<EventManager>::Instance();
    // A raise without subscribers does nothing, and it is not replayed later: 10 is absent from
    // the lines checked below.
    events.OnDiamondChange(10); // nobody listens yet

    events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    events.OnDiamondChange(20);
    EXPECT_EQ(counter.calls, (std::vector<std::string>{"DiamondChangeEvent 20", "DiamondChangeEvent 20"}));

    // A newly built delegate is enough, because the match goes by object and method rather than by
    // the delegate instance that was added.
    events.DiamondChangeEvent.Remove(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    counter.calls.clear();
    events.OnDiamondChange(30);
    EXPECT_EQ(counter.calls, std::vector<std::string>{"DiamondChangeEvent 30"});
}

// Subscriptions belong to one manager and are not carried over to its successor. The 7 is raised
// on the new instance, so the counter, attached to the old one, stays empty.
TEST_F(EventManagerTest, HandlersOfADroppedManagerAreNoLongerReached) {
    Counter counter;
    counter.SubscribeTo(*SingleTon<EventManager>::Instance());
    SingleTon<EventManager>::SetInstance(nullptr);
    SingleTon<EventManager>::Instance()->OnCoinChange(7);
    EXPECT_TRUE(counter.calls.empty());
}

// A handler added while a raise is running has to wait for the next one. Raise 1 runs only the
// lambda, which adds the late handler; raise 2 then reaches that handler once.
TEST_F(EventManagerTest, ARaiseCallsTheHandlersSubscribedWhenItStarted) {
    Counter counter;
    EventManager& events = *SingleTon<EventManager>::Instance();
    zereziv::CallBackToken token;
    const EventManager::CoinChangeDelegate late(&counter, &Counter::OnCoin);
    // A lambda has no object and method to be compared by, so the token gives this subscription
    // its identity.
    events.CoinChangeEvent.Add(
        EventManager::CoinChangeDelegate(token, [&](int) { events.CoinChangeEvent.Add(late); }));
    events.OnCoinChange(1);
    EXPECT_TRUE(counter.calls.empty());
    // The token finds the subscription, so the body given here is irrelevant and left empty. The
    // late handler is then the only subscriber for the second raise.
    events.CoinChangeEvent.Remove(EventManager::CoinChangeDelegate(token, [](int) {}));
    events.OnCoinChange(2);
    EXPECT_EQ(counter.calls, std::vector<std::string>{"CoinChangeEvent 2"});
}

} // namespace
