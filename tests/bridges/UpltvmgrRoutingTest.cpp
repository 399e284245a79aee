// A finished rewarded video pays the feature that asked for it, whichever side reports the reward: the
// request its source names reaches the server with its body, the cafe gets its command, or the caller's
// callback runs.
#include "tests/bridges/AdvertFixture.h"

#include "cafe/Command.h"
#include "cafe/Controller.h"
#include "cafe/ICommand.h"
#include "cafe/Notifier.h"
#include "core/DataManager.h"
#include "engine/scene/GameObject.h"
#include "net/HttpManager.h"
#include "net/messages/SendMsgCafe.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using adverttest::AdvertFixture;
using zereziv::CurrentVideoFrom;
using zereziv::EventType;
using zereziv::cafe::Command;

// Which side reports that the video was watched to the end.
enum class RewardPath { Mediation, Android };

// One video source and what its reward must send when no cafe is open. A null path means no
// request at all, and the body is then null as well.
struct RouteCase {
    const char* name;
    CurrentVideoFrom source;
    // The request the reward sends, and its body; none for a source that sends nothing.
    const char* path;
    const char* body;
};

// The ids 3 and 4 of the slot requests follow from the unlocked counts the test sets. Reception,
// GetIncome and Redeem send nothing here because there is no cafe to take their command, and
// BodySingle runs the caller's callback instead.
const RouteCase kRoutes[] = {
    {"coinDouble", CurrentVideoFrom::coinDouble, "/player/sign", R"({"type":1})"},
    {"active", CurrentVideoFrom::active, "/player/lookAd", R"({"type":0})"},
    {"None", CurrentVideoFrom::None, nullptr, nullptr},
    {"BodySaveItem", CurrentVideoFrom::BodySaveItem, "/shop/unlockGird", R"({"type":0,"id":3})"},
    {"RoomSaveItem", CurrentVideoFrom::RoomSaveItem, "/shop/unlockGird", R"({"type":1,"id":4})"},
    {"Wish", CurrentVideoFrom::Wish, "/player/wish", "{}"},
    {"TurnTable", CurrentVideoFrom::TurnTable, "/player/drawWheels", "{}"},
    {"ListReward", CurrentVideoFrom::ListReward, nullptr, nullptr},
    {"ConverTicket", CurrentVideoFrom::ConverTicket, "/player/lookAd", R"({"type":1})"},
    {"Reception", CurrentVideoFrom::Reception, nullptr, nullptr},
    {"GetIncome", CurrentVideoFrom::GetIncome, nullptr, nullptr},
    {"Redeem", CurrentVideoFrom::Redeem, nullptr, nullptr},
    {"BodySingle", CurrentVideoFrom::BodySingle, nullptr, nullptr},
};

// Names a case after its row and the side that reports the reward.
struct PathCaseName {
    // A template, so it serves the route rows and the cafe rows alike: it needs only a row with a
    // name first and the reporting side second. The result becomes part of a test's name, so row
    // names must be unique and hold only letters, digits and underscores.
    template <class P> std::string operator()(const P& test) const {
        return std::string(std::get<0>(test.param).name) +
               (std::get<1>(test.param) == RewardPath::Mediation ? "_by_the_mediation" : "_by_android");
    }
};

// Shared by both parameterized suites below, so each source is played in the same way whichever
// side reports the reward.
class RoutingFixture : public AdvertFixture {
public:
    // Plays a video for the source to its end, reported by the given side.
    void Finish(CurrentVideoFrom source, RewardPath path, std::function<void()> callback = nullptr) {
        Adverts().SetRewardedVideoReady(true);
        Manager().PlayJiLi(source, std::move(callback));
        // Proves that the video was really asked for under this source before a reward is
        // reported.
        ASSERT_EQ(Adverts().ShowingPlacement(), engine::EnumToString(source));
        if (path == RewardPath::Mediation) {
            ASSERT_TRUE(Adverts().FinishWithReward());
        } else {
            world().PostMessage("Common(Clone)", "KWZJiLiSuccess", "");
        }
        ASSERT_TRUE(Settled());
    }
};

// Each of the 13 rows runs once for each of the two sides, which makes 26 tests.
class UpltvmgrRoutingTest : public RoutingFixture,
                            public ::testing::WithParamInterface<std::tuple<RouteCase, RewardPath>> {};

TEST_P(UpltvmgrRoutingTest, TheRewardReachesTheFeatureThatAsked) {
    const auto& [row, path] = GetParam();
    AtHub();
    auto& account = zereziv::DataManager::Instance()->accountData;
    // The request asks for the slot after the last unlocked one: 2 gives id 3 for the body and 3
    // gives id 4 for the room. The two counts differ so that a mix-up between them would show.
    account.unLockBodyGrid = 2;
    account.unLockRoomGrid = 3;
    int called = 0;
    // The callback is handed over for every source, to show that only BodySingle runs it.
    Finish(row.source, path, [&called] { ++called; });

    const auto requests = GameRequests();
    if (row.path != nullptr) {
        ASSERT_EQ(requests.size(), 1u) << server().JournalText();
        EXPECT_EQ(requests[0].path, row.path);
        // Compared as parsed JSON, so the order of keys and the spacing do not matter.
        EXPECT_EQ(Body(requests[0]), nlohmann::json::parse(row.body));
    } else {
        EXPECT_TRUE(requests.empty()) << server().JournalText();
    }
    EXPECT_EQ(called, row.source == CurrentVideoFrom::BodySingle ? 1 : 0);
    EXPECT_FALSE(Manager().videoResponse);
    // Reported once for every source, including those that send no request.
    EXPECT_EQ(PublisherEvents("Ads_request_reward"), std::vector<std::string>{row.name});
    EXPECT_EQ(test().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AllSources, UpltvmgrRoutingTest,
                         ::testing::Combine(::testing::ValuesIn(kRoutes),
                                            ::testing::Values(RewardPath::Mediation, RewardPath::Android)),
                         PathCaseName{});

// Listens beside the cafe's own model: what the bus carried for the video.
class CommandProbe : public zereziv::cafe::ICommand {
public:
    // Adds one entry to each list, so a command and its body share the same index. The body stays
    // empty when the command carries no number.
    void Excute(const zereziv::cafe::Notifier& notifier) override {
        received.push_back(notifier.cmd);
        bodies.push_back(notifier.BodyNumber());
    }
    std::string HandlerName() const override { return "CommandProbe"; }

    std::vector<Command> received;
    std::vector<std::optional<long long>> bodies;
};

// Separates the two steps of a cafe reward: the command with its optional number on the cafe's
// bus, and the request the cafe's model then sends. For GetIncome the number 1 turns up as type 1
// in the request.
struct CafeCase {
    const char* name;
    CurrentVideoFrom source;
    Command command;
    std::optional<long long> body;
    const char* path;
    const char* requestBody;
};

class UpltvmgrCafeTest : public RoutingFixture,
                         public ::testing::WithParamInterface<std::tuple<CafeCase, RewardPath>> {};

TEST_P(UpltvmgrCafeTest, TheCafePostsTheRequestOfItsCommand) {
    const auto& [row, path] = GetParam();
    AtHub();
    // The cafe's controller with its own model, which sends what the command asks for.
    auto& root = engine::GameObject::Create("Bar");
    engine::GameObject::Create("mask").transform().SetParent(&root.transform());
    auto* controller = &root.AddComponent<zereziv::cafe::Controller>();
    ASSERT_TRUE(zereziv::cafe::Controller::instance);
    CommandProbe probe;
    for (const Command command :
         {Command::AdsReceptionRequest, Command::GetIncome, Command::ExchangeCatCoinRequest}) {
        // Registered for all three commands and not just the expected one, so a reward sent to the
        // wrong command is seen too.
        controller->RegisterCommand(command, probe);
    }
    Finish(row.source, path);

    // Comparing whole lists also rules out a second delivery of the right command.
    EXPECT_EQ(probe.received, std::vector<Command>{row.command});
    EXPECT_EQ(probe.bodies, std::vector<std::optional<long long>>{row.body});
    std::vector<zereziv::server::Journal::Entry> requests;
    // Other requests may be sent while the cafe is open, so only those to the row's path are
    // counted.
    for (auto& entry : GameRequests()) {
        if (entry.path == row.path) {
            requests.push_back(std::move(entry));
        }
    }
    ASSERT_EQ(requests.size(), 1u) << server().JournalText();
    EXPECT_EQ(Body(requests[0]), nlohmann::json::parse(row.requestBody));
    EXPECT_EQ(PublisherEvents("Ads_request_reward_success"), std::vector<std::string>{row.name});
    // The probe is a local object, so it leaves the bus before it goes out of scope.
    controller->UnregisterCommands(probe);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_P(UpltvmgrCafeTest, WithoutACafeTheRewardIsDroppedAndTheRestStillRuns) {
    const auto& [row, path] = GetParam();
    // The test waits 155 seconds of game time. Quarter-second frames need 620 steps for that,
    // where the default rate would need 9300.
    AtHub(0.25f);
    ASSERT_FALSE(zereziv::cafe::Controller::instance);
    // Uses up part of the cool-down that began with the game, so a restart by the video can be
    // told from the first one running out.
    test().StepSeconds(60.0);
    Finish(row.source, path);

    EXPECT_TRUE(GameRequests().empty()) << server().JournalText();
    // The dropped reward leaves exactly one log line, which does not count as an error.
    EXPECT_EQ(
        Logged(std::string("Upltvmgr: no cafe to pay the video of ") + row.name + "; its reward is dropped"),
        1u);
    EXPECT_FALSE(Manager().videoResponse);
    EXPECT_EQ(PublisherEvents("Ads_request_reward"), std::vector<std::string>{row.name});
    // The video restarted the interstitial cool-down: none may show a full cool-down after it.
    test().StepSeconds(80.0);
    // By now 140 seconds have passed since the hub but only 80 since the video, so the flag would
    // be up if the video had not restarted the wait. At 95 seconds after the video it is up.
    EXPECT_FALSE(Manager().canPlayChaP);
    test().StepSeconds(15.0);
    EXPECT_TRUE(Manager().canPlayChaP);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// None of these rows is tied to the state of the account, so the same table serves the tests with
// and without a cafe.
const CafeCase kCafe[] = {
    {"Reception", CurrentVideoFrom::Reception, Command::AdsReceptionRequest, std::nullopt, "/report/ad",
     R"({"type":1})"},
    {"GetIncome", CurrentVideoFrom::GetIncome, Command::GetIncome, 1, "/restaurant/getIncome",
     R"({"type":1})"},
    {"Redeem", CurrentVideoFrom::Redeem, Command::ExchangeCatCoinRequest, std::nullopt,
     "/restaurant/exchange", "{}"},
};

// Three rows and two sides give six runs of each of the two cafe tests.
INSTANTIATE_TEST_SUITE_P(CafeSources, UpltvmgrCafeTest,
                         ::testing::Combine(::testing::ValuesIn(kCafe),
                                            ::testing::Values(RewardPath::Mediation, RewardPath::Android)),
                         PathCaseName{});

} // namespace
