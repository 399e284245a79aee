/*
 * Checks the hub button that offers either the wish or the wheel, whichever has the shorter
 * interval, and counts that interval down once a second. Each reply is turned into JSON text and
 * broadcast under its event type, after which the panel's choice, timer, picture and label are
 * read back. The panel remembers the interval of both kinds between replies, so the order of the
 * replies matters, above all for ties.
 */
#include "HubFixture.h"

#include "core/EventCenter.h"
#include "core/EventType.h"
#include "engine/render/Sprite.h"

namespace hubtest {
namespace {

using zereziv::EventCenter;
using zereziv::EventType;

// A reply of the wish or the wheel as the server client broadcasts it.
struct Reply {
    // Wish and WishInfo both update the wish's interval, TurnTable and DrawWheels both the
    // wheel's; the cases mix them so that each of the four is exercised.
    EventType type;
    int interval;
    // 0 is success. With any other value used here, 777, the interval must be ignored.
    int code = 0;
};

// One sequence of replies, broadcast in the order listed, and the state of the button after the
// last of them.
struct ButtonCase {
    std::string name;
    std::vector<Reply> replies;
    PanelType offers;
    // Seconds on the timer straight after the last reply, before any tick.
    int countdown;
    // Whether the countdown still runs after its first tick.
    bool counting;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const ButtonCase& row, std::ostream* out) {
    *out << row.name;
}

class WishButtonTest : public HubFixture, public ::testing::WithParamInterface<ButtonCase> {};

// The event type stays out of the text and is passed to Broadcast separately. An interval of 120
// gives {"code":0,"data":{"free":false,"interval":120}}.
std::string ReplyText(const Reply& reply) {
    return nlohmann::json{{"code", reply.code}, {"data", {{"interval", reply.interval}, {"free", false}}}}
        .dump();
}

TEST_P(WishButtonTest, OffersWhicheverFeatureIsReadySoonerAndCountsItDown) {
    StartPanel& panel = Hub();
    // The label texts checked below come from these two entries, so they are in place before
    // DataLoaded is broadcast.
    zereziv::DataManager::Instance()->languageDic = {{50035, "Wish"}, {50059, "Wheel"}};
    EventCenter::Broadcast(EventType::DataLoaded);
    for (const Reply& reply : GetParam().replies) {
        EventCenter::Broadcast(reply.type, ReplyText(reply));
    }
    const bool wish = GetParam().offers == PanelType::Wish;
    EXPECT_EQ(panel.WishButtonType, GetParam().offers);
    EXPECT_EQ(panel.timer, GetParam().countdown);
    const auto& sprite = NodeOf<engine::Image>("btnBar/wishBtn").sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), wish ? "WishButton" : "TurnButton");
    EXPECT_EQ(NodeOf<engine::Text>("btnBar/wishBtn/Imagex/Text").text, wish ? "Wish" : "Wheel");

    // The countdown ticks once a second after the reply, and stops at 0 without going below.
    test().StepSeconds(1.0);
    // A running countdown of 300 must read 299 now. One that is not running keeps its value, be it
    // 0 or the initial 600.
    EXPECT_EQ(panel.timer, GetParam().countdown - (GetParam().counting ? 1 : 0));
    EXPECT_EQ(panel.IsInvoking("CountTime"), GetParam().counting);
}

// Both intervals start at 0, so the kind still without a reply counts as ready; a tie goes to the kind not
// just updated; a failed reply changes nothing (the button keeps its start: the wish, 600 s, no countdown).
INSTANTIATE_TEST_SUITE_P(
    Replies, WishButtonTest,
    ::testing::Values(
        ButtonCase{"WishWhileTheWheelIsStill0", {{EventType::WishInfo, 120}}, PanelType::TurnTable, 0, false},
        ButtonCase{"WheelWhileTheWishIsStill0", {{EventType::DrawWheels, 120}}, PanelType::Wish, 0, false},
        ButtonCase{"WishTiesTheWheel",
                   {{EventType::TurnTable, 300}, {EventType::Wish, 300}},
                   PanelType::TurnTable,
                   300,
                   true},
        ButtonCase{"WheelTiesTheWishAfterwards",
                   {{EventType::TurnTable, 300}, {EventType::Wish, 300}, {EventType::TurnTable, 300}},
                   PanelType::Wish,
                   300,
                   true},
        ButtonCase{"WishSooner",
                   {{EventType::TurnTable, 500}, {EventType::WishInfo, 200}},
                   PanelType::Wish,
                   200,
                   true},
        ButtonCase{"WheelSooner",
                   {{EventType::WishInfo, 900}, {EventType::DrawWheels, 100}},
                   PanelType::TurnTable,
                   100,
                   true},
        ButtonCase{"FailedReplyChangesNothing",
                   {{EventType::TurnTable, 50, 777}, {EventType::WishInfo, 40, 777}},
                   PanelType::Wish,
                   600,
                   false}),
    CaseName());

TEST_F(WishButtonTest, TheCountdownShowsHoursMinutesAndSecondsAndStopsAt0) {
    StartPanel& panel = Hub();
    EXPECT_FALSE(Node("btnBar/wishBtn/Imagex/Timer").activeSelf());
    // After this first reply the wish still stands at 0 and would be offered. The second reply
    // raises it to 3800, which makes the wheel's 3725 the shorter one and the value counted down.
    EventCenter::Broadcast(EventType::TurnTable, ReplyText({EventType::TurnTable, 3725}));
    EventCenter::Broadcast(EventType::WishInfo, ReplyText({EventType::WishInfo, 3800}));
    ASSERT_EQ(panel.timer, 3725);
    const auto& timer = NodeOf<engine::Text>("btnBar/wishBtn/Imagex/Timer");
    // Less than a full second has passed, so there has been no tick and the label is still blank.
    test().StepSeconds(0.75);
    EXPECT_EQ(timer.text, "");
    // The first 0.25 s completes the second begun above: 3725 becomes 3724, or 1 h 2 min 4 s. One
    // more second gives 3723, and 59 more give 3664, or 1 h 1 min 4 s.
    const struct {
        double seconds;
        const char* shown;
    } ticks[] = {{0.25, "01:02:04"}, {1.0, "01:02:03"}, {59.0, "01:01:04"}};
    for (const auto& tick : ticks) {
        test().StepSeconds(tick.seconds);
        EXPECT_EQ(timer.text, tick.shown) << tick.seconds;
    }

    // A new reply replaces the running countdown: 2 is still shorter than the wish's 3800, so the
    // wheel stays on offer and the timer restarts from 2.
    EventCenter::Broadcast(EventType::TurnTable, ReplyText({EventType::TurnTable, 2}));
    ASSERT_EQ(panel.timer, 2);
    // The third second repeats 00:00:00, which shows that the countdown stops instead of going
    // negative.
    for (const char* shown : {"00:00:01", "00:00:00", "00:00:00"}) {
        test().StepSeconds(1.0);
        EXPECT_EQ(timer.text, shown);
    }
    EXPECT_EQ(panel.timer, 0);
    EXPECT_FALSE(panel.IsInvoking("CountTime"));
}

TEST_F(WishButtonTest, TheButtonOpensWhatItOffers) {
    Hub();
    auto& wishes = Panel(PanelType::Wish, false, false);
    auto& wheel = Panel(PanelType::TurnTable, false, false);
    Node("btnBar/wishBtn").SetActive(true);
    test().Step();
    // The wheel has had no reply and counts as 0, so it beats the wish's 120 and the tap must open
    // the wheel.
    EventCenter::Broadcast(EventType::WishInfo, ReplyText({EventType::WishInfo, 120}));
    ASSERT_TRUE(Tap("btnBar/wishBtn"));
    EXPECT_EQ(wheel.shown, 1);
    EXPECT_EQ(wishes.shown, 0);
    // The wheel is closed before its new interval of 600 arrives; the wish's 120 is then shorter,
    // and the same button opens the other panel.
    zereziv::PanelController::Instance()->BackFuntion();
    EventCenter::Broadcast(EventType::TurnTable, ReplyText({EventType::TurnTable, 600}));
    ASSERT_TRUE(Tap("btnBar/wishBtn"));
    EXPECT_EQ(wishes.shown, 1);
    EXPECT_EQ(wheel.shown, 1);
}

} // namespace
} // namespace hubtest
