/*
 * Drives the lost-connection dialog through its whole life: hidden after its first frame, shown by
 * a RequestError broadcast, closed by the back action or a new token, and left through its button.
 * Most tests start with Bare, build the dialog with MakeDialog and broadcast errors by hand; the
 * last two Boot the game and use the dialog that the login routine makes. State is shared through
 * the managers, above all the texts and panel stack of DataManager, so a test that renews the data
 * store has to do so before MakeDialog fills in the texts.
 */
#include "LoginFixture.h"
#include "net/ReplyCheck.h"

#include "core/LoadInternetState.h"
#include "device/LocalBrowser.h"
#include "device/LocalPublisherService.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInjector.h"

namespace {

using logintest::CaseName;
using logintest::LoginFixture;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::LostPanel;
using zereziv::PanelType;

// Three different texts, so that a check on a label also tells which table entry it came from.
constexpr const char* kYes = "Yes";
constexpr const char* kRetry = "Try again";
constexpr const char* kLost = "The connection to the server was lost.";

class LostPanelTest : public LoginFixture {
protected:
    // The dialog as the login routine makes it, past its first frame.
    LostPanel& MakeDialog() {
        // The texts go into the data store before the component is added, so they are there
        // whenever the dialog reads them.
        auto& texts = zereziv::DataManager::Instance()->languageDic;
        texts[LostPanel::ButtonText] = kYes;
        texts[LostPanel::RetryText] = kRetry;
        texts[LostPanel::MessageText] = kLost;
        engine::GameObject* copy =
            engine::Instantiate(std::string_view(zereziv::Login::LostTemplate), &Before());
        EXPECT_NE(copy, nullptr);
        LostPanel& dialog = copy->AddComponent<LostPanel>();
        // After this step the dialog has hidden itself and is registered as PanelType::Lost, which
        // the first test checks.
        test().Step();
        return dialog;
    }
    // Counts the journalled onEvent calls whose first argument is "OpenPanel_Lost". The check for
    // empty arguments comes before front(), which is undefined on an empty list.
    std::size_t OpenedReports() {
        std::size_t count = 0;
        for (const auto& entry : devices().journal().EntriesOf(engine::device::LocalPublisherService::Sink)) {
            count += entry.operation == "onEvent" && !entry.arguments.empty() &&
                             entry.arguments.front() == "OpenPanel_Lost"
                         ? 1
                         : 0;
        }
        return count;
    }
    static engine::Image& BeforeMask() {
        return *engine::GameObject::Find("ZezevodOvivObject/Before/mask")->GetComponent<engine::Image>();
    }
};

// With no error broadcast yet the message is empty and the button still reads "Yes"; an error
// changes it to "Try again".
TEST_F(LostPanelTest, IsHiddenFromItsFirstFrameWithTheButtonLabel) {
    Bare();
    LostPanel& dialog = MakeDialog();
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    EXPECT_EQ(dialog.btn_text->text, kYes);
    EXPECT_EQ(dialog.des->text, "");
    EXPECT_EQ(Registered<LostPanel>(PanelType::Lost), &dialog);
}

struct ErrorCase {
    std::string name;
    // Broadcast in this order with no frame run between them.
    std::vector<std::string> errors;
    // The hub is at the bottom of the panel stack.
    bool hub;
};

void PrintTo(const ErrorCase& row, std::ostream* out) {
    *out << row.name;
}

// A class of its own because googletest does not let TEST_F and TEST_P share one test suite; the
// helpers are inherited.
class LostPanelErrorTest : public LostPanelTest, public ::testing::WithParamInterface<ErrorCase> {};

// Every transport error shows the one dialog with the same text, whatever the error says.
TEST_P(LostPanelErrorTest, ShowsOneDialog) {
    const ErrorCase& row = GetParam();
    Bare();
    if (!row.hub) {
        // The data store is made anew, as on the way back to the app store: the hub stays on the old stack.
        zereziv::Login::ClearInstance(true);
    }
    // Made after the data store is renewed: the texts are written into the current store and would
    // be lost with the old one.
    LostPanel& dialog = MakeDialog();
    for (const auto& error : row.errors) {
        EventCenter::Broadcast(EventType::RequestError, error);
    }
    // The scale and sibling order are read after twenty frames, so they describe the dialog once
    // it has opened.
    test().Step(20);

    EXPECT_TRUE(dialog.gameObject().activeInHierarchy());
    EXPECT_EQ(dialog.des->text, kLost);
    EXPECT_EQ(dialog.btn_text->text, kRetry);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(dialog.transform().localScale().y, 1.0f);
    // The last sibling has index count minus one, so with three children under Before the dialog
    // must be at 2.
    EXPECT_EQ(dialog.transform().GetSiblingIndex(), static_cast<int>(Before().childCount()) - 1);
    EXPECT_TRUE(BeforeMask().enabled());
    const auto& stack = zereziv::DataManager::Instance()->PanelStack();
    if (row.hub) {
        // The hub and one dialog make two entries; if a second error pushed the dialog again there
        // would be three. The assertion also guards front() and back() below.
        ASSERT_EQ(stack.size(), 2u);
        EXPECT_EQ(stack.front().Get(), &Hub());
        EXPECT_EQ(stack.back().Get(), &dialog);
        EXPECT_EQ(OpenedReports(), 1u);
    } else {
        EXPECT_TRUE(stack.empty());
        // Logged once for two errors as well, since the second finds the dialog already open.
        EXPECT_EQ(Logged("LostPanel: no hub on the panel stack; the dialog opens on its own"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, LostPanelErrorTest,
                         ::testing::Values(ErrorCase{"OneError", {"Couldn't connect to server"}, true},
                                           ErrorCase{
                                               "TwoErrorsOneDialog",
                                               {"Timeout was reached", "HTTP/1.1 500 Internal Server Error"},
                                               true},
                                           ErrorCase{"WithoutTheHub", {"Couldn't connect to server"}, false},
                                           ErrorCase{"TwoErrorsWithoutTheHub", {"a", "b"}, false}),
                         CaseName());

// Closed from the stack it hides itself and its mask.
TEST_F(LostPanelTest, ClosingHidesItAndTheMask) {
    Bare();
    LostPanel& dialog = MakeDialog();
    EventCenter::Broadcast(EventType::RequestError, std::string("x"));
    // The broadcast has put the dialog on top of the stack, so the back action closes it. The
    // checks follow without a frame, so the hiding has to happen within the call.
    zereziv::PanelController::Instance()->BackFuntion();
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    EXPECT_FALSE(BeforeMask().enabled());
}

// A new token hides the dialog; it stays on the stack until the next back action.
TEST_F(LostPanelTest, ReloginHidesIt) {
    Bare();
    zereziv::Login& login = *AccountPanel();
    LostPanel& dialog = MakeDialog();
    // The test made this dialog itself, so the login panel must be told of it before
    // ReloginHandler can hide it.
    login.lostPanel = &dialog.gameObject();
    EventCenter::Broadcast(EventType::RequestError, std::string("x"));
    ASSERT_TRUE(dialog.gameObject().activeSelf());

    login.ReloginHandler(R"({"code":0,"data":{"token":"fresh"}})");
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    EXPECT_EQ(http().token, "fresh");
    EXPECT_EQ(zereziv::DataManager::Instance()->PanelStack().back().Get(), &dialog);
}

// A relogin reply that does not read keeps the old token and the dialog.
TEST_F(LostPanelTest, UnreadableReloginChangesNothing) {
    Bare();
    zereziv::DataManager::Instance()->codeStatusDic[zereziv::ServerErrorCode] = "server error";
    zereziv::Login& login = *AccountPanel();
    LostPanel& dialog = MakeDialog();
    login.lostPanel = &dialog.gameObject();
    http().token = "old";
    EventCenter::Broadcast(EventType::RequestError, std::string("x"));
    // The three replies are JSON cut off in the middle, a token that is a number, and a success
    // code with no data. The dialog stays open throughout, so one broadcast serves them all.
    for (const char* reply :
         {R"({"code":0,"data":{"token":)", R"({"code":0,"data":{"token":7}})", R"({"code":0})"}) {
        login.ReloginHandler(reply);
        EXPECT_TRUE(dialog.gameObject().activeSelf()) << reply;
        EXPECT_EQ(http().token, "old") << reply;
        EXPECT_EQ(Toast(), "server error") << reply;
    }
}

// The button drops the shared managers with the data store, opens the store page, and the dress-up scene
// starts again, logs in anew and fills a new data store.
TEST_F(LostPanelTest, ButtonLeavesForTheStoreAndStartsTheSceneAgain) {
    Boot();
    ASSERT_TRUE(LoggedIn());
    const auto data = zereziv::DataManager::Instance();
    const auto panels = zereziv::PanelController::Instance();
    const auto events = zereziv::EventManager::Instance();
    const auto assets = zereziv::AssetsManager::Instance();
    // The id is kept rather than a reference, because the comparison comes after the scene has
    // been started again.
    const auto oldPanel = AccountPanel()->GetInstanceID();
    EventCenter::Broadcast(EventType::RequestError, std::string("Couldn't connect to server"));
    ASSERT_TRUE(LostShown());

    engine::Transform* button = LostDialog()->transform().Find("btn");
    ASSERT_NE(button, nullptr);
    // Press calls the button directly, without pointer input. No frame runs before the next
    // checks, so the managers are replaced and the store page is opened within the press.
    button->GetComponent<engine::Button>()->Press();

    EXPECT_NE(zereziv::DataManager::Instance(), data);
    EXPECT_NE(zereziv::PanelController::Instance(), panels);
    EXPECT_NE(zereziv::EventManager::Instance(), events);
    EXPECT_NE(zereziv::AssetsManager::Instance(), assets);
    EXPECT_FALSE(http().IsInvoking("SendHeart"));
    const auto opened = devices().journal().EntriesOf(engine::device::LocalBrowser::Sink);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments.front(), "market://details?id=com.zereziv.dressup");

    // The count includes the login made by Boot, so 2 means that the restarted scene has sent its
    // own.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") == 2; }));
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(world().activeScene()->name(), "Start");
    ASSERT_NE(AccountPanel(), nullptr);
    EXPECT_NE(AccountPanel()->GetInstanceID(), oldPanel);
    EXPECT_FALSE(LostShown());
    // The coins match the latest login reply, so the new store was filled by the second login.
    EXPECT_EQ(zereziv::DataManager::Instance()->Coin(), LastLoginReply()["gold"].get<int>());
    EXPECT_EQ(http().pid, std::to_string(engine::PlayerPrefs::GetInt("pid")));
}

// While the loading screen waits for a login that failed, the dialog is drawn and tapped above it.
TEST_F(LostPanelTest, TheWayBackIsTappedOverTheLoadingScreen) {
    // Added before Boot so that it is in place when the first login request arrives.
    AddRule(R"({"path": "/player/login", "action": "drop"})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return AccountPanel() != nullptr && AccountPanel()->lostPanel; }));
    test().runtime().Frame();
    ASSERT_TRUE(RunUntil([] { return LostShown(); }));
    ASSERT_TRUE(LoadingScreenUp());
    test().StepSeconds(0.3);

    engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
    // The tap goes through the input system, unlike Press in the test above, so it also shows that
    // the loading screen does not take it.
    ASSERT_TRUE(pointer.TapObject("lostPanel(Clone)/btn"));
    const auto opened = devices().journal().EntriesOf(engine::device::LocalBrowser::Sink);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments.front(), "market://details?id=com.zereziv.dressup");
    // The scene starts again and logs in, now that the server answers.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") == 2; }));
    EXPECT_TRUE(LoggedIn());
}

} // namespace
