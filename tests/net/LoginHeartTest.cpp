/*
 * Feeds heartbeat replies straight to the login panel's handler and checks what they do to the
 * hub's red dots, its timed-order button and the side cat's tip bubble. Each test first puts the
 * hub into a known state, because a reply is judged by what it changes and by what it leaves
 * alone. One table covers valid replies, a second covers replies that are refused or unreadable,
 * and the last test runs without a hub. All of them use Bare, so no login is needed before the
 * handler is called.
 */
#include "LoginFixture.h"
#include "net/ReplyCheck.h"

#include "core/AssetsManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "features/StartPanel.h"

#include <algorithm>

namespace {

using logintest::CaseName;
using logintest::LoginFixture;
using zereziv::PanelType;
using zereziv::StartPanel;

// The hub's markers and the side cat's tip bubble before a heartbeat reply, the reply's entries, and the
// markers after it.
struct Markers {
    // The order of the fields matters: the table rows and Shown fill them by position, as mail,
    // sign, tasks, orders, tip.
    bool mail = false;
    bool sign = false;
    bool tasks = false;
    bool orders = false;
    bool tip = false;
};

struct HeartCase {
    std::string name;
    Markers before;
    // The JSON objects of the data list without the surrounding brackets, which the test adds.
    std::string entries;
    Markers after;
    // The panel the bubble stands for after the reply, checked even where the bubble ends up
    // hidden.
    PanelType catTip;
    // The picture in the tip bubble afterwards (none once the bubble is hidden), and whether the timed-order
    // button starts wobbling.
    const char* picture;
    bool wobbles;
};

void PrintTo(const HeartCase& row, std::ostream* out) {
    *out << row.name;
}

// What the tip bubble shows before a reply, so that a hidden bubble shows its picture was taken away.
constexpr const char* kOldPicture = "StaticImage/Gold";
// The timed-order button's tilt before a reply; its wobble swings it between -10 and 10 degrees.
constexpr float kTilt = 10.0f;

// Maps an angle from 0 to 360 onto -180 to 180, so 350 becomes -10. Without this a swing between
// 10 and 350 would measure 340 degrees instead of 20.
float SignedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

class LoginHeartTest : public LoginFixture, public ::testing::WithParamInterface<HeartCase> {
protected:
    // The real hub with its four markers and the tip bubble as given.
    StartPanel& SetHub(const Markers& markers) {
        StartPanel& hub = Hub();
        hub.emailRed->SetActive(markers.mail);
        hub.signRed->SetActive(markers.sign);
        // The tasks marker is the dot named orderRed, while the orders marker is the listBtn
        // button itself.
        hub.orderRed->SetActive(markers.tasks);
        hub.listBtn->SetActive(markers.orders);
        // Starts the button tilted, so that a reply that sets it upright can be told from one that
        // does not touch it.
        hub.listBtn->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, kTilt));
        hub.Tip->SetActive(markers.tip);
        hub.logoImage->sprite = zereziv::AssetsManager::Instance()->GetImage(kOldPicture);
        // A missing picture would leave the sprite null from the start, and the rows that expect
        // the reply to clear it would prove nothing.
        EXPECT_NE(hub.logoImage->sprite, nullptr) << kOldPicture;
        return hub;
    }
    static Markers Shown(const StartPanel& hub) {
        return {hub.emailRed->activeSelf(), hub.signRed->activeSelf(), hub.orderRed->activeSelf(),
                hub.listBtn->activeSelf(), hub.Tip->activeSelf()};
    }
    // How far the timed-order button turns back and forth in three seconds; a round of its wobble takes 2.6.
    float Swing(engine::Transform& button) {
        float low = SignedAngle(button.localEulerAngles().z);
        float high = low;
        // 180 frames of 1/60 s make 3 s, longer than one round of 2.6 s, so both ends of the swing
        // are seen.
        for (int frame = 0; frame < 3 * 60; ++frame) {
            test().Step();
            const float angle = SignedAngle(button.localEulerAngles().z);
            low = std::min(low, angle);
            high = std::max(high, angle);
        }
        return high - low;
    }
};

TEST_P(LoginHeartTest, SetsTheHubsMarkers) {
    const HeartCase& row = GetParam();
    Bare();
    StartPanel& hub = SetHub(row.before);
    zereziv::Login& login = *AccountPanel();

    // The handler does its work within the call, so the markers are read below without running a
    // frame.
    login.HeartHandler(R"({"code":0,"data":[)" + row.entries + "]}");

    const Markers after = Shown(hub);
    EXPECT_EQ(after.mail, row.after.mail);
    EXPECT_EQ(after.sign, row.after.sign);
    EXPECT_EQ(after.tasks, row.after.tasks);
    EXPECT_EQ(after.orders, row.after.orders);
    EXPECT_EQ(after.tip, row.after.tip);
    EXPECT_EQ(hub.CatTip, row.catTip);
    if (row.picture != nullptr) {
        const auto picture = zereziv::AssetsManager::Instance()->GetImage(row.picture);
        // Two null pictures would compare equal, so the expected one must exist first.
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(hub.logoImage->sprite, picture);
    } else {
        EXPECT_EQ(hub.logoImage->sprite, nullptr);
    }
    EXPECT_EQ(login.index, 0);
    // When the reply hides the button, the tilt given by SetHub must be gone as well. This is
    // checked before Swing runs any frames.
    if (row.before.orders && !row.after.orders) {
        EXPECT_EQ(hub.listBtn->transform().localRotation(), engine::Quaternion::identity());
    }
    // Comes last because it moves game time on by three seconds.
    const float swing = Swing(hub.listBtn->transform());
    if (row.wobbles) {
        // A full wobble from -10 to 10 measures 20 degrees. The bound of 15 leaves room for frames
        // that miss the exact ends.
        EXPECT_GT(swing, 1.5f * kTilt);
    } else {
        // Exactly zero: a button that was already shown must keep its tilt, and a hidden one must
        // not turn.
        EXPECT_EQ(swing, 0.0f);
    }
}

// Entry types 1 to 4 set mail, sign, tasks and orders. The bubble follows the last mail or sign
// entry whose status is true: in MailOnSignOff the later false entry does not take it from the
// mail. With no such entry the bubble is hidden and its picture cleared, even if the reply is
// about tasks or orders alone. Markers the reply does not mention stay, as the sign dot does in
// UnknownTypeSkipped.
INSTANTIATE_TEST_SUITE_P(Rules, LoginHeartTest,
                         ::testing::Values(HeartCase{"MailOnSignOff",
                                                     {false, true, false, false, false},
                                                     R"({"type":1,"status":true},{"type":2,"status":false})",
                                                     {true, false, false, false, true},
                                                     PanelType::Email,
                                                     "StaticImage/email",
                                                     false},
                                           HeartCase{"NeitherHidesTheTip",
                                                     {true, true, false, false, true},
                                                     R"({"type":1,"status":false},{"type":2,"status":false})",
                                                     {false, false, false, false, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false},
                                           HeartCase{"BothTheLaterWins",
                                                     {false, false, false, false, false},
                                                     R"({"type":1,"status":true},{"type":2,"status":true})",
                                                     {true, true, false, false, true},
                                                     PanelType::Signin,
                                                     "StaticImage/signin",
                                                     false},
                                           HeartCase{"SignBeforeMailTheMailWins",
                                                     {false, false, false, false, false},
                                                     R"({"type":2,"status":true},{"type":1,"status":true})",
                                                     {true, true, false, false, true},
                                                     PanelType::Email,
                                                     "StaticImage/email",
                                                     false},
                                           HeartCase{"TasksOn",
                                                     {false, false, false, false, true},
                                                     R"({"type":3,"status":true})",
                                                     {false, false, true, false, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false},
                                           HeartCase{"TasksOff",
                                                     {false, false, true, false, true},
                                                     R"({"type":3,"status":false})",
                                                     {false, false, false, false, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false},
                                           HeartCase{"OrdersShowTheWobblingButton",
                                                     {false, false, false, false, true},
                                                     R"({"type":4,"status":true})",
                                                     {false, false, false, true, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     true},
                                           HeartCase{"OrdersShownStayWithoutANewWobble",
                                                     {false, false, false, true, true},
                                                     R"({"type":4,"status":true})",
                                                     {false, false, false, true, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false},
                                           HeartCase{"NoOrdersHideTheButtonUpright",
                                                     {false, false, false, true, true},
                                                     R"({"type":4,"status":false})",
                                                     {false, false, false, false, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false},
                                           HeartCase{"UnknownTypeSkipped",
                                                     {false, true, false, false, true},
                                                     R"({"type":9,"status":true})",
                                                     {false, true, false, false, false},
                                                     PanelType::Signin,
                                                     nullptr,
                                                     false}),
                         CaseName());

struct BadHeartCase {
    std::string name;
    std::string reply;
    // The text looked up for the reply's code, or the server error text when the reply cannot be
    // read.
    std::string toast;
};

void PrintTo(const BadHeartCase& row, std::ostream* out) {
    *out << row.name;
}

class LoginBadHeartTest : public LoginFixture, public ::testing::WithParamInterface<BadHeartCase> {};

// A reply that is refused or does not read changes no marker and leaves the tip bubble as it was; the
// unreadable one shows the server error.
TEST_P(LoginBadHeartTest, ChangesNothing) {
    Bare();
    // Bare loads no tables, so the two texts the toasts need are entered by hand.
    zereziv::DataManager::Instance()->codeStatusDic[zereziv::ServerErrorCode] = "server error";
    zereziv::DataManager::Instance()->codeStatusDic[24] = "too many";
    StartPanel& hub = Hub();
    hub.emailRed->SetActive(true);
    // A valid reply without a mail or sign entry switched on would hide the bubble and clear its
    // picture, so both staying shows that the handler stopped before touching the hub.
    hub.Tip->SetActive(true);
    const auto picture = zereziv::AssetsManager::Instance()->GetImage(kOldPicture);
    // If this were null, the comparison after the reply could not tell a kept picture from a
    // cleared one.
    ASSERT_NE(picture, nullptr);
    hub.logoImage->sprite = picture;

    AccountPanel()->HeartHandler(GetParam().reply);

    EXPECT_TRUE(hub.emailRed->activeSelf());
    // Signin is also the value before the reply. In the row with the wrong status type the entry
    // is for mail, so a handler that took it as switched on would leave Email here.
    EXPECT_EQ(hub.CatTip, PanelType::Signin);
    EXPECT_TRUE(hub.Tip->activeSelf());
    EXPECT_EQ(hub.logoImage->sprite, picture);
    EXPECT_EQ(Toast(), GetParam().toast);
}

// The rows fail at different depths: a readable reply with an error code, text that is not
// complete JSON, JSON with an object where the list belongs, and a proper list whose status is a
// string instead of a boolean.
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
    // The hub must go after Bare has built it, because the account panel is created together with
    // it and is still needed for the call.
    DropHub();
    // Counted after the hub is gone, so that whatever its removal may log does not count against
    // the handler.
    const std::size_t errors = test().ErrorCount();
    AccountPanel()->HeartHandler(R"({"code":0,"data":[{"type":1,"status":true}]})");
    EXPECT_EQ(Logged("Login: no hub yet; the heartbeat's markers skipped"), 1u);
    EXPECT_EQ(AccountPanel()->index, 0);
    // The skipped heartbeat is reported as an ordinary log line and not as an error.
    EXPECT_EQ(test().ErrorCount(), errors);
}

} // namespace
