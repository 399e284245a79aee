/*
 * Checks the wiring between the cafe's command bus and the server: which handlers a command
 * reaches, which commands a server reply turns into, and which request a command sends. The tests
 * call Enter first, because the Controller and the model they look at come with the cafe scene.
 * Replies are broadcast as JSON text through EventCenter and read back from the fixture's probe or
 * from the model. Requests go the other way: they are posted on the bus and read back from the
 * local server.
 */
#include "CafeFixture.h"

#include "core/EventCenter.h"
#include "core/EventType.h"

namespace cafetest {
namespace {

using zereziv::EventType;

class CafeModelTest : public CafeFixture {};

// Each handler's class, in the order the bus calls them.
std::vector<std::string> HandlerNames(Command cmd) {
    std::vector<std::string> names;
    for (const auto* handler : Controller::instance->Handlers(cmd)) {
        names.push_back(handler->HandlerName());
    }
    return names;
}

TEST_F(CafeModelTest, TheSharedCommandsReachTheirHandlersInTheOrderTheyWereMade) {
    Enter();
    using Names = std::vector<std::string>;
    // A row gives the complete list, so a handler that is added, lost or moved breaks it. For
    // IncomeFinish the order counts too: Bar has to come before BusProbe. The two rows with {}
    // state that a command without a handler yields an empty list.
    const struct {
        Command cmd;
        Names handlers;
    } rows[] = {
        {Command::StartScene, {"Model"}},
        {Command::OpenPanel, {"View"}},
        {Command::ClosePanel, {"View"}},
        {Command::Reception, {"Bar"}},
        {Command::AdsReception, {"Bar"}},
        {Command::AdsReceptionRequest, {"Model"}},
        {Command::UpdateFacilityShow, {"Bar"}},
        {Command::Init, {"InterimMarket"}},
        {Command::Use, {"InterimMarket"}},
        {Command::UnlockRequest, {"Model"}},
        {Command::OrderFoodRequest, {"Model"}},
        {Command::OrderFoodFinish, {"Bar"}},
        {Command::FoodEarningRequest, {"Model"}},
        {Command::FoodEarningFinish, {"Bar"}},
        {Command::GetExchangeListRequest, {"Model"}},
        {Command::ExchangeCatCoinRequest, {"Model"}},
        {Command::IncomeRequest, {"Model"}},
        {Command::IncomeFinish, {"Bar", "BusProbe"}},
        {Command::GetIncome, {"Model"}},
        {Command::GetIncomeFinish, {"Bar"}},
        {Command::UseRequest, {"Model"}},
        {Command::Relogin, {"Model"}},
        {Command::Guide, {"View"}},
        {Command::Income, {}},
        {Command::CloseAdsReceptionPanel, {}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(HandlerNames(row.cmd), row.handlers) << engine::EnumToString(row.cmd);
    }
}

// One reply and what must come of it: the text is broadcast on the event type, and posted holds
// the probe's lines in order. An empty list demands that nothing reaches the probe.
struct ReplyRow {
    const char* name;
    EventType type;
    const char* reply;
    std::vector<std::string> posted;
};

class CafeReplyTest : public CafeModelTest, public ::testing::WithParamInterface<ReplyRow> {};

TEST_P(CafeReplyTest, AReplyBecomesItsCommandsInOrder) {
    // A row can expect a command only if the probe listens to it, so a new command in the rows
    // below has to be added here as well.
    Enter({Command::UpdateDiamond, Command::UpdateCatCoin, Command::UpdateStar, Command::Unlock,
           Command::OrderFoodFinish, Command::FoodEarningFinish, Command::GetExchangeListFinish,
           Command::GetIncomeFinish, Command::Use, Command::AdsReception, Command::Error, Command::Guide});
    // Entering already loads a cafe state, which posts updates of its own; without the clear they
    // would stand in front of the reply's commands.
    probe.seen.clear();
    zereziv::EventCenter::Broadcast(GetParam().type, std::string(GetParam().reply));
    // No frame is stepped after the broadcast, so the commands have to be posted while it runs.
    EXPECT_EQ(probe.seen, GetParam().posted);
}

// The order differs by reply: table_earning posts its finish before the coins, collect the coins
// before its finish. The coin update carries the new total, 612, and not the 12 that were added.
// exchange_offer also holds a money field but posts no UpdateCatCoin. A cafe state adds Guide when
// its guide field is 0. The last three rows, a code other than 0, an id of the wrong type and a
// text that is not JSON, must post nothing.
INSTANTIATE_TEST_SUITE_P(
    Replies, CafeReplyTest,
    ::testing::Values(
        ReplyRow{"food_unlock",
                 EventType::Unlock,
                 R"({"code":0,"data":{"money":90,"star":7,"type":1,"id":4,"consumer":0}})",
                 {"UpdateCatCoin 90", "UpdateStar 7", "Unlock 1,4"}},
        ReplyRow{"facility_unlock",
                 EventType::Unlock,
                 R"({"code":0,"data":{"money":300,"star":6,"type":0,"id":1301,"consumer":0}})",
                 {"UpdateCatCoin 300", "UpdateStar 6", "Unlock 0,1301"}},
        ReplyRow{"table_earning", EventType::FoodEarning,
                 R"({"code":0,"data":{"tableType":9,"money":612,"addMoney":12}})",
                 {"FoodEarningFinish 9", "UpdateCatCoin 612"}},
        ReplyRow{"exchange_offer", EventType::ExchangeCatCoin,
                 R"({"code":0,"data":{"type":1,"diamond":10,"money":500}})", {"GetExchangeListFinish"}},
        ReplyRow{"exchange", EventType::DiamondExchangeCatCoin, R"({"code":0,"data":{"diamond":40,"money":1000}})",
                 {"UpdateCatCoin 1000", "UpdateDiamond 40"}},
        ReplyRow{"collect", EventType::GetIncome, R"({"code":0,"data":{"money":777}})",
                 {"UpdateCatCoin 777", "GetIncomeFinish"}},
        ReplyRow{"use", EventType::Use, R"({"code":0,"data":{"id":1301}})", {"Use 1301"}},
        ReplyRow{"advert_report", EventType::Report, R"({"code":0})", {"AdsReception"}},
        ReplyRow{"transport_error", EventType::RequestError, "Timeout was reached", {"Error"}},
        ReplyRow{"cafe_state_with_tutorial_done", EventType::BarInfo,
                 R"({"code":0,"data":{"diamond":3,"money":4,"star":5,"food":[1],"consumer":[2],"guide":1}})",
                 {"UpdateDiamond 3", "UpdateCatCoin 4", "UpdateStar 5"}},
        ReplyRow{"cafe_state_with_tutorial_to_do", EventType::BarInfo,
                 R"({"code":0,"data":{"diamond":3,"money":4,"star":5,"food":[1],"consumer":[2],"guide":0}})",
                 {"UpdateDiamond 3", "UpdateCatCoin 4", "UpdateStar 5", "Guide"}},
        ReplyRow{"refused", EventType::Unlock, R"({"code":12})", {}},
        ReplyRow{"wrong_type", EventType::Use, R"({"code":0,"data":{"id":"seven"}})", {}},
        ReplyRow{"not_json", EventType::GetIncome, "<html>", {}}),
    hubtest::CaseName());

TEST_F(CafeModelTest, AnUnlockedFoodAddsItsIdAndALookOnlyWhenItBringsOne) {
    Enter({Command::Unlock});
    // Type 1 makes the reply a food unlock. The money and star values are fixed, since this test
    // looks at neither.
    const auto unlock = [](std::int32_t id, std::int32_t consumer) {
        zereziv::EventCenter::Broadcast(EventType::Unlock,
                                        R"({"code":0,"data":{"money":90,"star":7,"type":1,"id":)" +
                                            std::to_string(id) + R"(,"consumer":)" + std::to_string(consumer) + "}}");
    };
    // A new cafe has foods 1 and 2 and looks 1 and 2. A consumer of 0 brings no look, so just the
    // food list grows.
    unlock(4, 0);
    EXPECT_EQ(CafeModel().foodIDs, (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(CafeModel().customerIDs, (std::vector<std::int32_t>{1, 2}));
    // Look 2 is already listed and is appended all the same, which gives 1, 2, 2; the list must
    // not be reduced to distinct values.
    unlock(6, 2);
    EXPECT_EQ(CafeModel().customerIDs, (std::vector<std::int32_t>{1, 2, 2})) << "a look listed twice comes twice as often";
    EXPECT_EQ(devices().journal().EntriesOf("publisher").back().arguments, (std::vector<std::string>{"unlock_food", "6"}));
}

TEST_F(CafeModelTest, RequestCommandsSendTheirBodies) {
    Enter();
    // The body may be a number or its text: GetIncome takes 1 and "0" alike. "1,4" is split into
    // type 1 and id 4. A command without a body still sends JSON, either {} or, for the advert
    // report, a fixed type of 1.
    const struct {
        Notifier notifier;
        const char* path;
        const char* body;
    } rows[] = {
        {Notifier(Command::UnlockRequest, std::string("1,4")), "/restaurant/unlock", R"({"type":1,"id":4})"},
        {Notifier(Command::GetIncome, 1), "/restaurant/getIncome", R"({"type":1})"},
        {Notifier(Command::GetIncome, std::string("0")), "/restaurant/getIncome", R"({"type":0})"},
        {Notifier(Command::UseRequest, 1301), "/restaurant/use", R"({"id":1301})"},
        {Notifier(Command::GetExchangeListRequest), "/restaurant/exchangeList", "{}"},
        {Notifier(Command::ExchangeCatCoinRequest), "/restaurant/exchange", "{}"},
        {Notifier(Command::FoodEarningRequest, 9), "/restaurant/foodEarning", R"({"tableType":9})"},
        {Notifier(Command::AdsReceptionRequest), "/report/ad", R"({"type":1})"},
    };
    for (const auto& row : rows) {
        // Two rows share /restaurant/getIncome, so the wait compares with the count before the
        // post; waiting for a count of one would let the second row go on with the first row's
        // request.
        const std::size_t before = server().RequestCount(row.path);
        Post(row.notifier);
        // This has to be an ASSERT: if no request came, back() on the next line could be called on
        // an empty list.
        ASSERT_TRUE(RunUntil([&] { return server().RequestCount(row.path) > before; })) << row.path;
        EXPECT_EQ(server().Requests(row.path).back().body, row.body) << row.path;
    }
}

} // namespace
} // namespace cafetest
