/*
 * Plays cafe visits against the local server, including refused, failed and unreadable replies. A
 * test enters the cafe, posts a command or taps an object, steps the world until the server or the
 * probe shows the result, and then checks the floor. Fault rules change what the server answers on
 * one path, so a rule has to be in place before the request it is meant for. Counts of requests
 * and commands show that nothing was sent or posted twice.
 */
#include "CafeFixture.h"

#include "core/EventCenter.h"
#include "core/EventType.h"
#include "net/HttpManager.h"
#include "server/FaultRule.h"
#include "server/TestControl.h"

namespace cafetest {
namespace {

using zereziv::server::FaultRule;

class CafeServerScenarioTest : public CafeFixture {
protected:
    // Adds one rule for a path. What number means depends on the action: the tests pass 100 with
    // Code and 500 with Status, while Body takes its reply from text and gets 0.
    void Fault(const char* path, FaultRule::Action action, std::int64_t number, std::string text = {}) {
        FaultRule rule;
        rule.path = path;
        rule.action = action;
        rule.number = number;
        rule.text = std::move(text);
        server().control().AddRule(rule);
    }
};

TEST_F(CafeServerScenarioTest, TheRegisterAsksForTheIncomeAndTheTipFollowsIt) {
    Enter({Command::Use, Command::Unlock});
    BuyAndUse(1601);
    Bar& floor = Floor();
    ASSERT_TRUE(Shown(floor.cashRegister.Get()));
    EXPECT_FALSE(floor.earningTip->activeSelf());

    // Five hours at 60 an hour: past half the cap. The cafe asks on the way, so that its login stays fresh.
    for (int step = 0; step < 15; ++step) {
        server().clock().Advance(1200);
        // The count is taken before the post, so that the wait ends with this step's answer and
        // not with an earlier one.
        const std::size_t asked = probe.CountOf(Command::IncomeFinish);
        Post(Notifier(Command::IncomeRequest));
        ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::IncomeFinish) > asked; }));
    }
    // A collect hides the tip; the register's request shows it again.
    Post(Notifier(Command::GetIncomeFinish));
    EXPECT_FALSE(floor.earningTip->activeSelf());
    const std::size_t asked = probe.CountOf(Command::IncomeFinish);
    ASSERT_TRUE(TapOn(floor.cashRegister->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::IncomeFinish) > asked; }));
    // One request from entering, 15 from the loop and one from the tap make 17. A further request
    // from anywhere else would break the sum.
    EXPECT_EQ(server().RequestCount("/restaurant/income"), 17u);
    EXPECT_TRUE(floor.earningTip->activeSelf());
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(CafeServerScenarioTest, AFacilityBoughtAndPutInUseDressesTheFloorFromSingleToDoubleDoor) {
    Enter({Command::Use, Command::Unlock, Command::UpdateStar, Command::UpdateFacilityShow});
    Bar& floor = Floor();
    // Stars first: the better doors ask for more of them.
    BuyAndUse(401);
    BuyAndUse(202);
    EXPECT_EQ(server().Requests("/restaurant/use").back().body, R"({"id":202})");
    EXPECT_TRUE(Shown(floor.door.Get()));
    EXPECT_EQ(SpriteOf(floor.door.Get()), "door_2");
    EXPECT_FALSE(Shown(floor.leftDoor.Get()));
    BuyAndUse(302);
    BuyAndUse(203);
    EXPECT_FALSE(Shown(floor.door.Get()));
    EXPECT_TRUE(Shown(floor.leftDoor.Get()));
    EXPECT_TRUE(Shown(floor.rightDoor.Get()));
    EXPECT_EQ(SpriteOf(floor.rightDoor.Get()), "door_3");
    EXPECT_TRUE(Shown(floor.wall.Get()));
    EXPECT_TRUE(probe.Saw("UpdateStar 9"));
    const auto unlocks = devices().journal().EntriesOf("publisher");
    EXPECT_EQ(unlocks.back().arguments, (std::vector<std::string>{"unlock_facility", "203"}));

    // Using the door in use again dresses nothing more.
    const std::size_t dressed = probe.CountOf(Command::UpdateFacilityShow);
    Post(Notifier(Command::UseRequest, 203));
    // Four BuyAndUse calls have sent four use requests, so the fifth is the repeated one.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/restaurant/use") == 5u; }));
    // The count proves that the request arrived, not that its reply was handled. The extra frames
    // give a wrong UpdateFacilityShow time to appear before the comparison.
    test().Step(3);
    EXPECT_EQ(probe.CountOf(Command::UpdateFacilityShow), dressed);
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(CafeServerScenarioTest, LeavingDropsTheListenersAndTheStoreStopsTheHeartbeatAndLogsInAgain) {
    Enter({Command::UpdateStar});
    const auto store = zereziv::DataManager::Instance();
    const std::size_t logins = server().RequestCount("/player/login");
    ASSERT_TRUE(TapObject("LeaveCanvas/leaveBtn"));
    EXPECT_NE(zereziv::DataManager::Instance(), store);

    // A late cafe state finds nobody, and a second leave does nothing.
    zereziv::EventCenter::Broadcast(zereziv::EventType::BarInfo,
                                    std::string(R"({"code":0,"data":{"star":12,"guide":1}})"));
    EXPECT_FALSE(probe.Saw("UpdateStar 12"));
    Post(Notifier(Command::Relogin));
    // Marks the last server entry before the scene change, or 0 if the journal is empty, so that
    // heartbeats from the visit itself can be told from later ones.
    const std::int64_t left = server().journal().Entries().empty() ? 0 : server().journal().Entries().back().seq;

    // Waits for the start scene, the end of the cafe scene, and an HttpManager that has its
    // startPanel; Start being loaded is not enough to go on to the login.
    ASSERT_TRUE(RunUntil([this] {
        return Loaded("Start") && !Loaded("Bar") && zereziv::HttpManager::instance &&
               zereziv::HttpManager::instance->startPanel;
    }));
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(Controller::instance, nullptr);
    const auto relogins = server().Requests("/player/login");
    // Exactly one login more than before the leave: the Relogin posted after the tap must not
    // cause a second one. The assertion also keeps back() in the loop below from meeting an empty
    // list.
    ASSERT_EQ(relogins.size(), logins + 1);
    for (const auto& heart : server().Requests("/player/heart")) {
        if (heart.seq > left) {
            EXPECT_GT(heart.seq, relogins.back().seq) << "no heartbeat between leaving and the next login";
        }
    }
    EXPECT_EQ(world().GetSceneByName("Start") != nullptr, true);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeServerScenarioTest, AnExpiredLoginOnTheCafeStateFillsTheCafeAfterTheRelogin) {
    server();
    // The rule has to be set before Enter, because the cafe state is requested while entering.
    Fault("/restaurant/info", FaultRule::Action::Code, 100);
    Enter({Command::UpdateStar, Command::Init});
    EXPECT_EQ(server().RequestCount("/player/reLogin"), 1u);
    // The first request is refused with code 100, the relogin follows, and the repeated request
    // gets through, which makes two. Init must still come once, although the state was requested
    // twice.
    EXPECT_EQ(server().RequestCount("/restaurant/info"), 2u);
    EXPECT_EQ(probe.CountOf(Command::Init), 1u);
    EXPECT_TRUE(probe.Saw("UpdateStar 4"));
    EXPECT_TRUE(Shown(Floor().seats[0].table.Get()));
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeServerScenarioTest, AnAdvertReportRefusedAsExpiredGoesAgainAfterTheRelogin) {
    Enter({Command::AdsReception});
    // Set after Enter, so that entering runs undisturbed and just the advert report meets the
    // refusal.
    Fault("/report/ad", FaultRule::Action::Code, 100);
    Post(Notifier(Command::AdsReceptionRequest));
    ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::AdsReception) == 1; }));
    EXPECT_EQ(server().RequestCount("/player/reLogin"), 1u);
    EXPECT_EQ(server().RequestCount("/report/ad"), 2u);
    // Three guests come for one advert. A new cafe has a single table, so either all three still
    // wait (3 + 0) or one has taken seat 0 (2 + 1); the sum holds at both moments.
    EXPECT_EQ(Floor().waitRole.size() + (Floor().seats[0].used ? 1u : 0u), 3u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeServerScenarioTest, AFailedOrderPostsErrorAndHoldsTheSeat) {
    Enter({Command::Error, Command::OrderFoodFinish});
    Fault("/restaurant/orderFood", FaultRule::Action::Status, 500);
    Post(Notifier(Command::Reception));
    ASSERT_TRUE(StepThen(10.0, [&] { return probe.CountOf(Command::Error) == 1; }));
    EXPECT_EQ(probe.CountOf(Command::OrderFoodFinish), 0u);
    // After the failed order the seat stays taken but does not wait for food, and no
    // OrderFoodFinish was posted.
    EXPECT_TRUE(Floor().seats[0].used);
    EXPECT_FALSE(Floor().seats[0].waitOrderFood);
    // The way out still works.
    ASSERT_TRUE(TapObject("LeaveCanvas/leaveBtn"));
    EXPECT_TRUE(RunUntil([this] { return Loaded("Start") && !Loaded("Bar"); }));
}

// A reply the cafe cannot use and the text that has to appear in the log once because of it.
struct BadOrderRow {
    const char* name;
    const char* reply;
    const char* logged;
};

class CafeBadOrderTest : public CafeServerScenarioTest, public ::testing::WithParamInterface<BadOrderRow> {};

TEST_P(CafeBadOrderTest, AnOrderReplyThatNamesNothingOfTheFloorIsLoggedAndIgnored) {
    Enter({Command::OrderFoodFinish, Command::OrderFoodRequest});
    // The Body action makes the server answer with the row's text, so the request itself is sent
    // as usual and just the reply is bad.
    Fault("/restaurant/orderFood", FaultRule::Action::Body, 0, GetParam().reply);
    Post(Notifier(Command::Reception));
    test().StepSeconds(10.0);
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/restaurant/orderFood") == 1u; }));
    // The wait ends when the server has the request; these frames let the reply come back and be
    // handled before the seats are checked.
    test().Step(5);
    for (const auto& seat : Floor().seats) {
        EXPECT_FALSE(seat.waitOrderFood);
    }
    EXPECT_EQ(LinesWith(GetParam().logged), 1u);
    // The complaint counted above is therefore not logged as an error.
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// The first two replies are well formed but name something the floor lacks. Table 7 passes the
// table check in unknown_food, so food 77 is what fails. The other two are stopped earlier, in the
// Model: one has no data, the other breaks off in the middle of the object.
INSTANTIATE_TEST_SUITE_P(
    Replies, CafeBadOrderTest,
    ::testing::Values(
        BadOrderRow{"table_13", R"({"code":0,"data":{"tableType":13,"foodId":1}})",
                    "Bar: the order names table 13, which the floor does not have"},
        BadOrderRow{"unknown_food", R"({"code":0,"data":{"tableType":7,"foodId":77}})",
                    "Bar: the order names food 77, which the table lacks"},
        BadOrderRow{"no_data", R"({"code":0})", "Model: the order reply does not read: no data"},
        BadOrderRow{"truncated", R"({"code":0,"data":{"tableType":7,)", "Model: the order reply does not read"}),
    hubtest::CaseName());

} // namespace
} // namespace cafetest
