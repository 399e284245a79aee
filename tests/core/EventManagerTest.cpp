#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zereziv::EventManager;
using zereziv::SingleTon;

// Subscribes to every event and writes down which one reached it with what.
struct Counter {
    std::vector<std::string> calls;

    void OnSub(bool state) { calls.push_back(std::string("SubChange ") + (state ? "true" : "false")); }
    void OnSaveBody(int id) { calls.push_back("SaveBodyJsonEvent " + std::to_string(id)); }
    void OnSaveRoom(int id) { calls.push_back("SaveRoomJsonEvent " + std::to_string(id)); }
    void OnCoin(int sum) { calls.push_back("CoinChangeEvent " + std::to_string(sum)); }
    void OnDiamond(int sum) { calls.push_back("DiamondChangeEvent " + std::to_string(sum)); }
    void OnTicket(int sum) { calls.push_back("TicketChangeEvent " + std::to_string(sum)); }
    void OnPay(bool isShow) { calls.push_back(std::string("CtrPayEvent ") + (isShow ? "true" : "false")); }
    void OnH5(bool isShow) { calls.push_back(std::string("CtrH5Event ") + (isShow ? "true" : "false")); }

    void SubscribeTo(EventManager& events) {
        events.SubChange.Add(EventManager::SubDelegate(this, &Counter::OnSub));
        events.SaveBodyJsonEvent.Add(EventManager::LocalDataJsonDelegate(this, &Counter::OnSaveBody));
        events.SaveRoomJsonEvent.Add(EventManager::LocalDataJsonDelegate(this, &Counter::OnSaveRoom));
        events.CoinChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnCoin));
        events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnDiamond));
        events.TicketChangeEvent.Add(EventManager::CoinChangeDelegate(this, &Counter::OnTicket));
        events.CtrPayEvent.Add(EventManager::ButtonCtr(this, &Counter::OnPay));
        events.CtrH5Event.Add(EventManager::ButtonCtr(this, &Counter::OnH5));
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    void TearDown() override { SingleTon<EventManager>::SetInstance(nullptr); }
};

TEST_F(EventManagerTest, EachRaiserReachesOnlyItsOwnEvent) {
    struct Case {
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
    };
    Counter counter;
    const auto events = SingleTon<EventManager>::Instance();
    counter.SubscribeTo(*events);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        counter.calls.clear();
        c.raise(*events);
        EXPECT_EQ(counter.calls, std::vector<std::string>{c.expected});
    }
}

TEST_F(EventManagerTest, SubscriptionsCountAndUnsubscribeByHandler) {
    Counter counter;
    EventManager& events = *SingleTon<EventManager>::Instance();
    events.OnDiamondChange(10); // nobody listens yet

    events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    events.DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    events.OnDiamondChange(20);
    EXPECT_EQ(counter.calls, (std::vector<std::string>{"DiamondChangeEvent 20", "DiamondChangeEvent 20"}));

    events.DiamondChangeEvent.Remove(EventManager::CoinChangeDelegate(&counter, &Counter::OnDiamond));
    counter.calls.clear();
    events.OnDiamondChange(30);
    EXPECT_EQ(counter.calls, std::vector<std::string>{"DiamondChangeEvent 30"});
}

TEST_F(EventManagerTest, HandlersOfADroppedManagerAreNoLongerReached) {
    Counter counter;
    counter.SubscribeTo(*SingleTon<EventManager>::Instance());
    SingleTon<EventManager>::SetInstance(nullptr);
    SingleTon<EventManager>::Instance()->OnCoinChange(7);
    EXPECT_TRUE(counter.calls.empty());
}

TEST_F(EventManagerTest, ARaiseCallsTheHandlersSubscribedWhenItStarted) {
    Counter counter;
    EventManager& events = *SingleTon<EventManager>::Instance();
    zereziv::CallBackToken token;
    const EventManager::CoinChangeDelegate late(&counter, &Counter::OnCoin);
    events.CoinChangeEvent.Add(
        EventManager::CoinChangeDelegate(token, [&](int) { events.CoinChangeEvent.Add(late); }));
    events.OnCoinChange(1);
    EXPECT_TRUE(counter.calls.empty());
    events.CoinChangeEvent.Remove(EventManager::CoinChangeDelegate(token, [](int) {}));
    events.OnCoinChange(2);
    EXPECT_EQ(counter.calls, std::vector<std::string>{"CoinChangeEvent 2"});
}

} // namespace
