#include "LoginFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "features/StartPanel.h"

namespace {

using logintest::CaseName;
using logintest::LoginFixture;
using zereziv::PanelType;
using zereziv::StartPanel;

// The hub's markers before a heartbeat reply, the reply's entries, and the markers after it.
struct Markers {
    bool mail = false;
    bool sign = false;
    bool tasks = false;
    bool orders = false;
};

struct HeartCase {
    std::string name;
    Markers before;
    std::string entries;
    Markers after;
    PanelType catTip;
    // Calls of the hub's tip bubble and of the timed-order wobble.
    std::size_t tips;
    std::size_t wobbles;
};

void PrintTo(const HeartCase& row, std::ostream* out) {
    *out << row.name;
}

constexpr const char* kShowTip = "StartPanel.ShowTip: not available yet";
constexpr const char* kWobble = "StartPanel.ListBtnTween: not available yet";

class LoginHeartTest : public LoginFixture, public ::testing::WithParamInterface<HeartCase> {
protected:
    // A hub with its four markers; the tip bubble itself is not built yet.
    StartPanel& MakeHub(const Markers& markers) {
        auto& hub = world().CreateObject("StartPanel(Clone)").AddComponent<StartPanel>();
        auto marker = [&](const char* name, bool shown) {
            auto& object = world().CreateObject(name);
            object.transform().SetParent(&hub.transform(), false);
            object.SetActive(shown);
            return engine::Ref<engine::GameObject>(&object);
        };
        hub.emailRed = marker("emailRed", markers.mail);
        hub.signRed = marker("signRed", markers.sign);
        hub.orderRed = marker("orderRed", markers.tasks);
        hub.listBtn = marker("listBtn", markers.orders);
        hub.listBtn->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 10.0f));
        http().startPanel = &hub;
        return hub;
    }
    static Markers Shown(const StartPanel& hub) {
        return {hub.emailRed->activeSelf(), hub.signRed->activeSelf(), hub.orderRed->activeSelf(),
                hub.listBtn->activeSelf()};
    }
};

TEST_P(LoginHeartTest, SetsTheHubsMarkers) {
    const HeartCase& row = GetParam();
    Bare();
    StartPanel& hub = MakeHub(row.before);
    zereziv::Login& login = *AccountPanel();

    login.HeartHandler(R"({"code":0,"data":[)" + row.entries + "]}");

    const Markers after = Shown(hub);
    EXPECT_EQ(after.mail, row.after.mail);
    EXPECT_EQ(after.sign, row.after.sign);
    EXPECT_EQ(after.tasks, row.after.tasks);
    EXPECT_EQ(after.orders, row.after.orders);
    EXPECT_EQ(hub.CatTip, row.catTip);
    EXPECT_EQ(Logged(kShowTip), row.tips);
    EXPECT_EQ(Logged(kWobble), row.wobbles);
    EXPECT_EQ(login.index, 0);
    if (row.before.orders && !row.after.orders) {
        EXPECT_EQ(hub.listBtn->transform().localRotation(), engine::Quaternion::identity());
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, LoginHeartTest,
                         ::testing::Values(HeartCase{"MailOnSignOff",
                                                     {false, true, false, false},
                                                     R"({"type":1,"status":true},{"type":2,"status":false})",
                                                     {true, false, false, false},
                                                     PanelType::Email,
                                                     1,
                                                     0},
                                           HeartCase{"NeitherHidesTheTip",
                                                     {true, true, false, false},
                                                     R"({"type":1,"status":false},{"type":2,"status":false})",
                                                     {false, false, false, false},
                                                     PanelType::Signin,
                                                     1,
                                                     0},
                                           HeartCase{"BothTheLaterWins",
                                                     {false, false, false, false},
                                                     R"({"type":1,"status":true},{"type":2,"status":true})",
                                                     {true, true, false, false},
                                                     PanelType::Signin,
                                                     2,
                                                     0},
                                           HeartCase{"SignBeforeMailTheMailWins",
                                                     {false, false, false, false},
                                                     R"({"type":2,"status":true},{"type":1,"status":true})",
                                                     {true, true, false, false},
                                                     PanelType::Email,
                                                     2,
                                                     0},
                                           HeartCase{"TasksOn",
                                                     {false, false, false, false},
                                                     R"({"type":3,"status":true})",
                                                     {false, false, true, false},
                                                     PanelType::Signin,
                                                     1,
                                                     0},
                                           HeartCase{"TasksOff",
                                                     {false, false, true, false},
                                                     R"({"type":3,"status":false})",
                                                     {false, false, false, false},
                                                     PanelType::Signin,
                                                     1,
                                                     0},
                                           HeartCase{"OrdersShowTheWobblingButton",
                                                     {false, false, false, false},
                                                     R"({"type":4,"status":true})",
                                                     {false, false, false, true},
                                                     PanelType::Signin,
                                                     1,
                                                     1},
                                           HeartCase{"OrdersShownStayWithoutANewWobble",
                                                     {false, false, false, true},
                                                     R"({"type":4,"status":true})",
                                                     {false, false, false, true},
                                                     PanelType::Signin,
                                                     1,
                                                     0},
                                           HeartCase{"NoOrdersHideTheButtonUpright",
                                                     {false, false, false, true},
                                                     R"({"type":4,"status":false})",
                                                     {false, false, false, false},
                                                     PanelType::Signin,
                                                     1,
                                                     0},
                                           HeartCase{"UnknownTypeSkipped",
                                                     {false, true, false, false},
                                                     R"({"type":9,"status":true})",
                                                     {false, true, false, false},
                                                     PanelType::Signin,
                                                     1,
                                                     0}),
                         CaseName());

struct BadHeartCase {
    std::string name;
    std::string reply;
    std::string toast;
};

void PrintTo(const BadHeartCase& row, std::ostream* out) {
    *out << row.name;
}

class LoginBadHeartTest : public LoginFixture, public ::testing::WithParamInterface<BadHeartCase> {};

// A reply that is refused or does not read changes no marker; the unreadable one shows the server error.
TEST_P(LoginBadHeartTest, ChangesNothing) {
    Bare();
    zereziv::DataManager::Instance()->codeStatusDic[zereziv::Login::ServerErrorCode] = "server error";
    zereziv::DataManager::Instance()->codeStatusDic[24] = "too many";
    auto& hub = world().CreateObject("StartPanel(Clone)").AddComponent<StartPanel>();
    auto& red = world().CreateObject("emailRed");
    hub.emailRed = &red;
    http().startPanel = &hub;

    AccountPanel()->HeartHandler(GetParam().reply);

    EXPECT_TRUE(red.activeSelf());
    EXPECT_EQ(hub.CatTip, PanelType::Signin);
    EXPECT_EQ(Logged(kShowTip), 0u);
    EXPECT_EQ(Toast(), GetParam().toast);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LoginBadHeartTest,
    ::testing::Values(BadHeartCase{"Refused", R"({"code":24,"data":[]})", "too many"},
                      BadHeartCase{"Truncated", R"({"code":0,"data":[{"type":1)", "server error"},
                      BadHeartCase{"ObjectInPlaceOfList", R"({"code":0,"data":{"type":1}})", "server error"},
                      BadHeartCase{"StatusOfTheWrongType", R"({"code":0,"data":[{"type":1,"status":"yes"}]})",
                                   "server error"}),
    CaseName());

// Without the hub the reply has nothing to mark: one line says so.
TEST_F(LoginFixture, HeartbeatWithoutTheHubIsSkipped) {
    Bare();
    AccountPanel()->HeartHandler(R"({"code":0,"data":[{"type":1,"status":true}]})");
    EXPECT_EQ(Logged("Login: no hub yet; the heartbeat's markers skipped"), 1u);
    EXPECT_EQ(Logged(kShowTip), 0u);
}

} // namespace
