#include "LoginFixture.h"

#include "core/PanelController.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "features/StartPanel.h"
#include "tests/core/BootPanels.h"

namespace {

using boottest::TestPanel;
using logintest::CaseName;
using logintest::LoginFixture;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::PanelType;

// What the login reply says about the daily panels, and what opens after loading, one per broadcast of
// LoginedOpenPanel (each opened panel is closed again before the next broadcast, as the real ones do).
struct QueueCase {
    std::string name;
    int firstSign;
    int sign;
    std::string notice;
    bool debug;
    std::vector<std::string> opened;
};

void PrintTo(const QueueCase& row, std::ostream* out) {
    *out << row.name;
}

// Where the side cat's button stands, in the hub's side list.
engine::Vector2 CatAt(zereziv::StartPanel& hub) {
    return hub.closeBtn->anchoredPosition();
}

// Where the side cat comes in to, half a second after the queue has run empty.
const engine::Vector2 kCatIn(111.0f, 400.0f);
constexpr double kCatSeconds = 0.5;

void ExpectAt(const engine::Vector2& at, const engine::Vector2& expected) {
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
}

class LoginQueueTest : public LoginFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(LoginQueueTest, OpensTheQueuedDailyPanelsOneAfterAnother) {
    const QueueCase& row = GetParam();
    Bare();
    zereziv::StartPanel& hub = Hub();
    const engine::Vector2 catOut = CatAt(hub);
    ASSERT_NE(catOut, kCatIn);
    std::vector<std::string> journal;
    for (PanelType type : {PanelType::GreenSign, PanelType::Signin, PanelType::Week, PanelType::BBS}) {
        TestPanel::Make(world(), type, journal);
    }
    http().IsDebug = row.debug;
    zereziv::Login& login = *AccountPanel();
    // A sign-in state is day x 10 + s, s 0 while today is not signed.
    login.LoginHandler(
        LoginReply({{"firstSign", row.firstSign}, {"sign", row.sign}, {"notice", row.notice}}));

    for (std::size_t i = 0; i <= row.opened.size(); ++i) {
        EventCenter::Broadcast(EventType::LoginedOpenPanel);
        if (zereziv::DataManager::Instance()->PanelStack().size() > 1) {
            zereziv::PanelController::Instance()->BackFuntion();
        }
        if (i < row.opened.size()) {
            test().StepSeconds(kCatSeconds);
            ExpectAt(CatAt(hub), catOut);
        }
    }
    std::vector<std::string> opened;
    for (const auto& line : journal) {
        if (line.starts_with("open ")) {
            opened.push_back(line.substr(5));
        }
    }
    EXPECT_EQ(opened, row.opened);
    EXPECT_EQ(zereziv::DataManager::Instance()->PanelStack().size(), 1u) << "the hub alone is left";
    // Run empty, and only then, the queue slides the side cat in and is dropped: a later broadcast leaves the
    // cat alone.
    EXPECT_FALSE(login.loginOpenPanel.has_value());
    test().StepSeconds(kCatSeconds);
    ExpectAt(CatAt(hub), kCatIn);
    hub.closeBtn->SetAnchoredPosition(catOut);
    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    test().StepSeconds(kCatSeconds);
    ExpectAt(CatAt(hub), catOut);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LoginQueueTest,
    ::testing::Values(
        QueueCase{"AllFourInOrder", 10, 10, "news", false, {"GreenSign", "Signin", "Week", "BBS"}},
        QueueCase{"FirstWeekSignedTodayIsNotQueued", 11, 10, "news", false, {"Signin", "Week", "BBS"}},
        QueueCase{"NoFirstWeek", 0, 10, "news", false, {"Signin", "Week", "BBS"}},
        QueueCase{"SignedInTodayIsNotQueued", 10, 31, "news", false, {"GreenSign", "Week", "BBS"}},
        QueueCase{"EmptyNoticeQueuesNoBoard", 10, 10, "", false, {"GreenSign", "Signin", "Week"}},
        QueueCase{"NewspaperEvenWhenAllIsSigned", 21, 11, "", false, {"Week"}},
        QueueCase{"DebugModeQueuesNothing", 10, 10, "news", true, {}}),
    CaseName());

// The panels that are not built yet are passed over, each with one line, and the next one opens.
TEST_F(LoginFixture, QueueSkipsPanelTypesWithoutAPanel) {
    Bare();
    zereziv::StartPanel& hub = Hub();
    ASSERT_NE(CatAt(hub), kCatIn);
    std::vector<std::string> journal;
    TestPanel::Make(world(), PanelType::Week, journal);
    AccountPanel()->LoginHandler(LoginReply({{"firstSign", 10}, {"sign", 10}, {"notice", "news"}}));

    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Week"}));
    EXPECT_EQ(Logged("Not built yet: the first-week sign-in; opening GreenSign skipped"), 1u);
    EXPECT_EQ(Logged("Not built yet: the daily sign-in panel; opening Signin skipped"), 1u);
    EXPECT_EQ(Logged("Not built yet: the notice board; opening BBS skipped"), 0u);

    zereziv::PanelController::Instance()->BackFuntion();
    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    EXPECT_EQ(Logged("Not built yet: the notice board; opening BBS skipped"), 1u);
    EXPECT_FALSE(AccountPanel()->loginOpenPanel.has_value());
    test().StepSeconds(kCatSeconds);
    ExpectAt(CatAt(hub), kCatIn);
}

// While the tutorial runs it holds the queue; its end lets the next broadcast open the first panel.
TEST_F(LoginFixture, QueueWaitsForTheTutorial) {
    Bare();
    std::vector<std::string> journal;
    TestPanel::Make(world(), PanelType::Week, journal);
    zereziv::Login& login = *AccountPanel();
    login.LoginHandler(LoginReply({{"sign", 11}}));
    login.guide = &world().CreateObject("guide(Clone)");

    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    EXPECT_TRUE(journal.empty());
    world().Destroy(*login.guide);
    test().Step();
    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    EXPECT_EQ(journal, (std::vector<std::string>{"open Week"}));
}

} // namespace
