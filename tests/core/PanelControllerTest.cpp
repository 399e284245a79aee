/*
 * Checks how the panel controller opens and closes panels on a stack and which panels it tells
 * about it. Recording panels register themselves when created and write each call into one shared
 * list, so the order across panels can be compared as a whole. The start panel is the hub and lies
 * at the bottom of the stack. The controller drives the transitions, while the data manager holds
 * the stack and the registered panels. Openings are also reported to the publisher's service,
 * whose journal the tests read. Later tests cover the mask, the panel buttons and the scene data.
 */
#include "core/PanelController.h"
#include "core/DataManager.h"
#include "core/KorvuSdk.h"
#include "core/PanelBackButton.h"
#include "core/PanelBase.h"
#include "core/PanelButtonBase.h"
#include "core/PanelComponents.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::device::JournalEntry;
using engine::device::LocalPublisherService;
using zereziv::DataManager;
using zereziv::PanelBase;
using zereziv::PanelController;
using zereziv::PanelType;
using zereziv::SingleTon;

// A panel that writes down every transition it is told of, as "<type>.<operation>". With
// `ownForms` false it leaves the forms that name the other panel to the base.
class RecordingPanel final : public PanelBase {
public:
    using PanelBase::CP_OnPanelEnterFromNext;
    using PanelBase::OP_OnPanelExitToNext;

    // The list is held by reference and shared by all the panels of a test, so it must outlive
    // them.
    RecordingPanel(PanelType type, bool open, bool close, std::vector<std::string>& calls,
                   bool ownForms = true)
        : type_(type), open_(open), close_(close), ownForms_(ownForms), calls_(calls) {}

    // Both flags belong to the panel that opens or closes, not to the one below it. This one
    // decides whether the panel below hears that it is covered, and CloseChangePre whether the
    // uncovered one hears of the closing.
    bool OpenChangePre() const override { return open_; }
    bool CloseChangePre() const override { return close_; }
    PanelType MyType() const override { return type_; }

    // Every panel registers itself when created; the hub also puts itself at the bottom of the stack.
    void OnPanelCreated() override {
        // Without this the stack stays empty, and opening or closing only logs an error.
        if (type_ == PanelType::Start) {
            SingleTon<PanelController>::Instance()->SetRoot(*this);
        }
    }
    void ON_OnPanelEnterFromPre() override { Record("ON_OnPanelEnterFromPre"); }
    void OP_OnPanelExitToNext() override { Record("OP_OnPanelExitToNext"); }
    void OP_OnPanelExitToNext(PanelBase& next) override {
        // Nothing is recorded on this path, so a test sees the base form only through its log
        // line.
        if (!ownForms_) {
            PanelBase::OP_OnPanelExitToNext(next);
            return;
        }
        Record("OP_OnPanelExitToNext(" + engine::EnumToString(next.MyType()) + ")");
    }
    void CP_OnPanelEnterFromNext() override { Record("CP_OnPanelEnterFromNext"); }
    void CP_OnPanelEnterFromNext(PanelBase& closed) override {
        if (!ownForms_) {
            PanelBase::CP_OnPanelEnterFromNext(closed);
            return;
        }
        Record("CP_OnPanelEnterFromNext(" + engine::EnumToString(closed.MyType()) + ")");
    }
    void CC_OnPanelExitToPre() override { Record("CC_OnPanelExitToPre"); }

private:
    // Gives entries such as "Dress.ON_OnPanelEnterFromPre". The forms that name the other panel
    // add its type in brackets, as in "Start.OP_OnPanelExitToNext(Dress)".
    void Record(const std::string& operation) {
        calls_.push_back(engine::EnumToString(type_) + "." + operation);
    }

    PanelType type_;
    bool open_;
    bool close_;
    bool ownForms_;
    std::vector<std::string>& calls_;
};

class PanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Managers left by an earlier test would still hold its panels, so they go before the new
        // world is made.
        DropSingletons();
        test_ = std::make_unique<engine::testing::TestWorld>();
        devices_ = std::make_unique<engine::device::DeviceServices>(
            engine::device::RuntimeDeviceSettings(test_->runtime()));
        // Binds the SDK to the simulated Android device, so that the events it sends end up in the
        // journal of devices_.
        zereziv::KorvuSdk::Bind(devices_->android(), devices_->android().PlayerClass());
    }
    void TearDown() override {
        // Undoes SetUp from the end: the SDK lets go of the device first, the managers drop while
        // the world still exists, and the devices go before the world whose runtime they were
        // built on.
        zereziv::KorvuSdk::Unbind();
        DropSingletons();
        devices_.reset();
        test_.reset();
    }
    // The next access to a manager makes an empty one. Panels made earlier stay in the world but
    // are no longer registered or stacked, which lets one test run many cases.
    static void DropSingletons() { zereziv::testing::DropManagers(); }

    // The panel registers while the component is being added, so it can be opened without a frame
    // in between. The parent is set before that, so the panel is already in its place when it is
    // created.
    RecordingPanel& MakePanel(PanelType type, bool open, bool close, bool ownForms = true,
                              engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(engine::EnumToString(type) + "Panel");
        if (parent != nullptr) {
            object.transform().SetParent(parent, false);
        }
        return object.AddComponent<RecordingPanel>(type, open, close, calls_, ownForms);
    }
    RecordingPanel& MakeHub() { return MakePanel(PanelType::Start, false, true); }

    // Looked up on each call, so it stays right after the managers have been dropped.
    PanelController& controller() { return *SingleTon<PanelController>::Instance(); }
    std::vector<engine::Ref<PanelBase>>& stack() { return SingleTon<DataManager>::Instance()->PanelStack(); }
    // Each entry is dereferenced, so after a panel has been destroyed this may be called only once
    // the controller has cleared the stack.
    std::vector<std::string> StackTypes() {
        std::vector<std::string> types;
        for (const auto& panel : stack()) {
            types.push_back(engine::EnumToString(panel->MyType()));
        }
        return types;
    }
    // The events the publisher's service received.
    std::vector<JournalEntry> PublisherEvents() const {
        std::vector<JournalEntry> events;
        for (const auto& entry : devices_->journal().EntriesOf(LocalPublisherService::Sink)) {
            // Other calls to the service are left out, so the tests compare only the reported
            // events, in the order they came.
            if (entry.operation == "onEvent") {
                events.push_back(entry);
            }
        }
        return events;
    }

    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<engine::device::DeviceServices> devices_;
    std::vector<std::string> calls_;
};

// Each panel with its flags: opening it from the hub covers the hub only when it tells the panel
// below, closing it uncovers the hub only when it tells the one it uncovers, and each opening is
// reported under the type's member name.
TEST_F(PanelControllerTest, OpeningAndClosingEachPanelOverTheHubFollowsItsFlags) {
    struct Case {
        PanelType type;
        bool open;
        bool close;
        const char* event;
    };
    const std::vector<Case> cases = {
        {PanelType::Dress, true, true, "OpenPanel_Dress"},
        {PanelType::Room, true, true, "OpenPanel_Room"},
        {PanelType::ScreenBody, true, true, "OpenPanel_ScreenBody"},
        {PanelType::ScreenHead, true, false, "OpenPanel_ScreenHead"},
        {PanelType::ScreenRoom, false, false, "OpenPanel_ScreenRoom"},
        {PanelType::Signin, false, false, "OpenPanel_Signin"},
        {PanelType::Detail, false, false, "OpenPanel_Detail"},
        {PanelType::Shop, false, false, "OpenPanel_Shop"},
        {PanelType::Exit, false, false, "OpenPanel_Exit"},
        {PanelType::Buy, false, true, "OpenPanel_Buy"},
        {PanelType::BuyLose, false, true, "OpenPanel_BuyLose"},
        {PanelType::Convert, false, true, "OpenPanel_Convert"},
        {PanelType::BBS, false, false, "OpenPanel_BBS"},
        {PanelType::Email, false, false, "OpenPanel_Email"},
        {PanelType::Modify, false, false, "OpenPanel_Modify"},
        {PanelType::Login, false, false, "OpenPanel_Login"},
        {PanelType::Subscription, false, false, "OpenPanel_Subscription"},
        {PanelType::Store, false, false, "OpenPanel_Store"},
        {PanelType::Rate, false, false, "OpenPanel_Rate"},
        {PanelType::Lost, false, false, "OpenPanel_Lost"},
        {PanelType::FirstRecharge, false, false, "OpenPanel_FirstRecharge"},
        {PanelType::Like, false, false, "OpenPanel_Like"},
        {PanelType::Feedback, false, false, "OpenPanel_Feedback"},
        {PanelType::GreenSign, false, false, "OpenPanel_GreenSign"},
        {PanelType::Ads, false, true, "OpenPanel_Ads"},
        {PanelType::Week, false, false, "OpenPanel_Week"},
        {PanelType::Wish, false, false, "OpenPanel_Wish"},
        {PanelType::TurnTable, false, false, "OpenPanel_TurnTable"},
        {PanelType::Award, false, true, "OpenPanel_Award"},
        {PanelType::Order, false, false, "OpenPanel_Order"},
        {PanelType::ConvertTicket, false, false, "OpenPanel_ConvertTicket"},
    };
    for (const Case& c : cases) {
        const std::string name = engine::EnumToString(c.type);
        SCOPED_TRACE(name);
        // Each case needs its own hub and an empty stack, and a second hub beside the first would
        // count as a double registration.
        DropSingletons();
        devices_->journal().Clear();
        RecordingPanel& hub = MakeHub();
        MakePanel(c.type, c.open, c.close);

        // Drops the calls that the previous case recorded while closing.
        calls_.clear();
        controller().EnterPanel(c.type);
        std::vector<std::string> opened;
        // The covered panel is told twice, first by the plain form and then by the one naming the
        // newcomer, both before the new panel enters. ScreenHead has only the opening flag, so the
        // hub hears that it is covered but not that it is free again.
        if (c.open) {
            opened = {"Start.OP_OnPanelExitToNext", "Start.OP_OnPanelExitToNext(" + name + ")"};
        }
        opened.push_back(name + ".ON_OnPanelEnterFromPre");
        EXPECT_EQ(calls_, opened);
        EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start", name}));
        // curPanel is the panel that was last told it is covered, not the one just opened. With
        // the flag off the hub is not told and curPanel does not point to it.
        EXPECT_EQ(controller().curPanel == &hub, c.open);
        // Exactly one event is sent per opening, whatever the flags say.
        EXPECT_EQ(PublisherEvents(), (std::vector<JournalEntry>{{"publisher", "onEvent", {c.event, ""}}}));

        calls_.clear();
        controller().BackFuntion();
        std::vector<std::string> closed = {name + ".CC_OnPanelExitToPre"};
        // The closing panel leaves first, and only then does the one below hear of it.
        if (c.close) {
            closed.push_back("Start.CP_OnPanelEnterFromNext");
            closed.push_back("Start.CP_OnPanelEnterFromNext(" + name + ")");
        }
        EXPECT_EQ(calls_, closed);
        EXPECT_EQ(StackTypes(), std::vector<std::string>{"Start"});
    }
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

// The steps build on one another: the stack carries over and only the recorded calls are cleared.
// EnterPanel and GotoPanel both open a panel, and BackFunction and BackFuntion both close the top
// one.
TEST_F(PanelControllerTest, StackedPanelsTellEachOtherInOrder) {
    MakeHub();
    MakePanel(PanelType::Dress, true, true);
    MakePanel(PanelType::Buy, false, true);
    MakePanel(PanelType::Award, false, true);
    struct Step {
        const char* what;
        std::function<void(PanelController&)> act;
        std::vector<std::string> calls;
        std::vector<std::string> stack;
    };
    // Buy opens without telling Dress, as its opening flag is off, but Award tells Buy when it
    // closes. Dress may be stacked a second time because Buy lies on top by then; only the top
    // panel is refused. The stack then holds the same object twice, and closing takes away just
    // the upper entry.
    const std::vector<Step> steps = {
        {"open the dress-up panel",
         [](PanelController& c) { c.EnterPanel(PanelType::Dress); },
         {"Start.OP_OnPanelExitToNext", "Start.OP_OnPanelExitToNext(Dress)", "Dress.ON_OnPanelEnterFromPre"},
         {"Start", "Dress"}},
        {"open the buy dialog over it",
         [](PanelController& c) { c.GotoPanel(PanelType::Buy); },
         {"Buy.ON_OnPanelEnterFromPre"},
         {"Start", "Dress", "Buy"}},
        {"open the award over the dialog",
         [](PanelController& c) { c.EnterPanel(PanelType::Award); },
         {"Award.ON_OnPanelEnterFromPre"},
         {"Start", "Dress", "Buy", "Award"}},
        {"close the award",
         [](PanelController& c) { c.BackFunction(); },
         {"Award.CC_OnPanelExitToPre", "Buy.CP_OnPanelEnterFromNext", "Buy.CP_OnPanelEnterFromNext(Award)"},
         {"Start", "Dress", "Buy"}},
        {"the dress-up panel is opened a second time",
         [](PanelController& c) { c.EnterPanel(PanelType::Dress); },
         {"Buy.OP_OnPanelExitToNext", "Buy.OP_OnPanelExitToNext(Dress)", "Dress.ON_OnPanelEnterFromPre"},
         {"Start", "Dress", "Buy", "Dress"}},
        {"close the top one",
         [](PanelController& c) { c.BackFuntion(); },
         {"Dress.CC_OnPanelExitToPre", "Buy.CP_OnPanelEnterFromNext", "Buy.CP_OnPanelEnterFromNext(Dress)"},
         {"Start", "Dress", "Buy"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        calls_.clear();
        step.act(controller());
        EXPECT_EQ(calls_, step.calls);
        EXPECT_EQ(StackTypes(), step.stack);
    }
    // Buy was the last panel to be covered and uncovered, so it is the current one.
    EXPECT_EQ(controller().curPanel->MyType(), PanelType::Buy);
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

TEST_F(PanelControllerTest, OpeningThePanelOnTopDoesNothingAndReportsNothing) {
    MakeHub();
    MakePanel(PanelType::Shop, false, false);
    controller().EnterPanel(PanelType::Shop);
    // The first opening is wiped from both records, so anything found below comes from the two
    // repeated attempts.
    calls_.clear();
    devices_->journal().Clear();

    controller().EnterPanel(PanelType::Shop);
    controller().GotoPanel(PanelType::Shop);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start", "Shop"}));
    EXPECT_TRUE(PublisherEvents().empty());
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

// The hub is never taken off by closing. A close with only the hub on the stack opens the exit
// panel, and the next one closes that like any other panel.
TEST_F(PanelControllerTest, ClosingAtTheHubOpensTheExitPanelAndKeepsTheHub) {
    MakeHub();
    MakePanel(PanelType::Exit, false, false);
    controller().BackFuntion();
    // The list was not cleared before, so this also shows that creating panels records no
    // transitions.
    EXPECT_EQ(calls_, std::vector<std::string>{"Exit.ON_OnPanelEnterFromPre"});
    EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start", "Exit"}));

    calls_.clear();
    controller().BackFuntion();
    EXPECT_EQ(calls_, std::vector<std::string>{"Exit.CC_OnPanelExitToPre"});
    EXPECT_EQ(StackTypes(), std::vector<std::string>{"Start"});
}

// The base forms that name the other panel write "noImp" and the panel's own type name.
TEST_F(PanelControllerTest, APanelWithoutTheFormsNamingTheOtherPanelLogsNoImp) {
    MakeHub();
    // The last argument turns off the recording of the forms that name the other panel, so Shop
    // falls back on the base class for them.
    MakePanel(PanelType::Shop, false, false, false);
    MakePanel(PanelType::Room, true, true);
    controller().EnterPanel(PanelType::Shop);
    calls_.clear();

    controller().EnterPanel(PanelType::Room);
    // Shop still records the plain form. The named one goes to the base and appears only in the
    // log.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Shop.OP_OnPanelExitToNext", "Room.ON_OnPanelEnterFromPre"}));
    EXPECT_EQ(test_->CountLog("noImpShop"), 1u);

    calls_.clear();
    controller().BackFuntion();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Room.CC_OnPanelExitToPre", "Shop.CP_OnPanelEnterFromNext"}));
    // The count runs on: one line when Room covered Shop and one when it uncovered it. Neither
    // counts as an error.
    EXPECT_EQ(test_->CountLog("noImpShop"), 2u);
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

// Set-up faults are reported with one error line and change nothing; a panel of a feature not built yet
// is said with one info line instead.
TEST_F(PanelControllerTest, UnregisteredPanelsAndAnEmptyStackAreReportedAndIgnored) {
    struct Case {
        const char* what;
        bool withHub;
        std::function<void(PanelController&)> act;
        const char* line;
        std::size_t errors;
        std::vector<std::string> stack;
    };
    const std::vector<Case> cases = {
        {"opening a type nobody registered",
         true,
         [](PanelController& c) { c.EnterPanel(PanelType::HitFace); },
         "PanelController: no panel registered for HitFace",
         1,
         {"Start"}},
        {"opening a panel not built yet",
         true,
         [](PanelController& c) { c.EnterPanel(PanelType::Wish); },
         "Not built yet: the wish panel; opening Wish skipped",
         0,
         {"Start"}},
        {"closing at the hub while the exit panel is not built yet",
         true,
         [](PanelController& c) { c.BackFuntion(); },
         "Not built yet: the exit panel; opening Exit skipped",
         0,
         {"Start"}},
        {"opening before the hub is there",
         false,
         [](PanelController& c) { c.EnterPanel(PanelType::Dress); },
         "PanelController: cannot open Dress: the panel stack is empty",
         1,
         {}},
        {"closing before the hub is there",
         false,
         [](PanelController& c) { c.BackFunction(); },
         "PanelController: nothing to close: the panel stack is empty",
         1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropSingletons();
        // Clears the error count and the log lines of the previous case, so the numbers below
        // belong to one case alone.
        engine::Debug::ClearJournal();
        devices_->journal().Clear();
        calls_.clear();
        if (c.withHub) {
            MakeHub();
        }
        // Dress is registered in every case, so opening it without a hub fails because of the
        // empty stack and not for want of a panel.
        MakePanel(PanelType::Dress, true, true);

        c.act(controller());
        EXPECT_EQ(test_->ErrorCount(), c.errors);
        EXPECT_EQ(test_->CountLog(c.line), 1u);
        EXPECT_TRUE(calls_.empty());
        EXPECT_EQ(StackTypes(), c.stack);
        // An opening that was refused or skipped must not be reported as one that happened.
        EXPECT_TRUE(PublisherEvents().empty());
    }
}

// A panel whose scene is gone leaves the stack before the stack is read: a tap then opens or closes what
// is really there.
TEST_F(PanelControllerTest, PanelsOfAGoneSceneLeaveTheStackBeforeItIsRead) {
    MakeHub();
    RecordingPanel& shop = MakePanel(PanelType::Shop, false, false);
    RecordingPanel& room = MakePanel(PanelType::Room, false, false);
    controller().EnterPanel(PanelType::Shop);
    ASSERT_EQ(StackTypes(), (std::vector<std::string>{"Start", "Shop"}));
    // Shop is destroyed while it lies on top of the stack, without being closed first.
    test_->world().Destroy(shop.gameObject());
    test_->Step();
    calls_.clear();
    // The dead entry is dropped before the new panel goes on, so Room lies directly on the hub.
    // The hub hears nothing, as Room's opening flag is off here.
    EXPECT_TRUE(controller().EnterPanel(PanelType::Room));
    EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start", "Room"}));
    EXPECT_EQ(calls_, (std::vector<std::string>{"Room.ON_OnPanelEnterFromPre"}));
    test_->world().Destroy(room.gameObject());
    test_->Step();
    // With Room gone the hub is on top, so this close asks for the exit panel. None is registered
    // here, which gives an info line and no error.
    controller().BackFuntion();
    EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start"}));
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

TEST_F(PanelControllerTest, ATypeIsRegisteredOnceWhileItsPanelLives) {
    MakeHub();
    RecordingPanel& first = MakePanel(PanelType::Like, false, false);
    // The second panel's own registration is refused while the first one lives. The panel itself
    // stays usable and takes the type over later.
    RecordingPanel& second = MakePanel(PanelType::Like, false, false);
    EXPECT_EQ(
        test_->CountLog("PanelController: a panel is already registered for Like; the first one is kept"),
        1u);
    EXPECT_EQ(SingleTon<DataManager>::Instance()->PanelDic()[PanelType::Like], &first);

    controller().PanelInit(PanelType::Like, &first);
    EXPECT_EQ(test_->ErrorCount(), 1u) << "the same panel again is no second registration";

    // A panel of an unloaded scene gives its type up to the next one.
    test_->world().Destroy(first.gameObject());
    test_->Step();
    // The entry of the destroyed panel counts as free, so the second one now registers without
    // another error.
    controller().PanelInit(PanelType::Like, &second);
    EXPECT_EQ(SingleTon<DataManager>::Instance()->PanelDic()[PanelType::Like], &second);
    EXPECT_EQ(test_->ErrorCount(), 1u);
}

TEST_F(PanelControllerTest, TheMaskGoesDirectlyBelowThePanelAndIsCachedByParentName) {
    engine::GameObject& canvas = engine::GameObject::Create("DefaultCanvas");
    for (const char* name : {"bg", "mask", "hud"}) {
        engine::GameObject::Create(name).transform().SetParent(&canvas.transform(), false);
    }
    engine::Image& mask = canvas.transform().Find("mask")->gameObject().AddComponent<engine::Image>();
    // Starts switched off, so that a later enabled state can only come from Mask.
    mask.SetEnabled(false);
    MakeHub();
    RecordingPanel& panel = MakePanel(PanelType::Email, false, false, true, &canvas.transform());
    test_->Step();
    // The panel is the fourth child after bg, mask and hud, so its index is 3. It is recorded in
    // the first frame, which is why a step comes before any call to Mask.
    ASSERT_EQ(panel.indexSum, 3) << "recorded at the panel's first frame";

    panel.Mask(true);
    EXPECT_TRUE(mask.enabled());
    // Taking the mask out of place 1 moves hud to 1 and the panel to 2. Put back at 2, the mask
    // pushes the panel to 3 again. The order is then bg, hud, mask, panel, so the mask covers
    // everything but the panel.
    EXPECT_EQ(mask.transform().GetSiblingIndex(), 2);
    EXPECT_EQ(panel.transform().GetSiblingIndex(), 3);
    EXPECT_EQ(panel.MaskDic.at("DefaultCanvas"), &mask);
    panel.Mask(false);
    EXPECT_FALSE(mask.enabled());

    // Another parent of the same name uses the cached mask.
    engine::GameObject& twin = engine::GameObject::Create("DefaultCanvas");
    engine::GameObject& twinMask = engine::GameObject::Create("mask");
    twinMask.transform().SetParent(&twin.transform(), false);
    engine::Image& otherMask = twinMask.AddComponent<engine::Image>();
    otherMask.SetEnabled(false);
    panel.transform().SetParent(&twin.transform(), false);
    panel.Mask(true);
    // The look-up goes by the parent's name alone, so the mask of the first canvas is switched on
    // although the panel now lies under the twin.
    EXPECT_TRUE(mask.enabled());
    EXPECT_FALSE(otherMask.enabled());

    // A parent without a mask is reported.
    engine::GameObject& bare = engine::GameObject::Create("PopCanvas");
    panel.transform().SetParent(&bare.transform(), false);
    panel.Mask(true);
    panel.Mask(false);
    // The two calls together give a single line, so switching the mask on and off does not report
    // the missing child twice.
    EXPECT_EQ(test_->CountLog("PanelBase: \"PopCanvas\" has no child \"mask\" with an image for panel Email"),
              1u);
    EXPECT_EQ(test_->ErrorCount(), 1u);
    // The failed search leaves no entry that a later call could take for a mask.
    EXPECT_EQ(panel.MaskDic.count("PopCanvas"), 0u);
}

TEST_F(PanelControllerTest, PanelButtonsOpenTheirPanelAndBackButtonsCloseTheTop) {
    MakeHub();
    MakePanel(PanelType::Signin, false, false);
    engine::GameObject& open = engine::GameObject::Create("SigninButton");
    engine::Button& openButton = open.AddComponent<engine::Button>();
    // The type is set before the first step, so the button already knows its panel when it is
    // first pressed.
    open.AddComponent<zereziv::PanelButtonBase>().panelType = PanelType::Signin;
    engine::GameObject& back = engine::GameObject::Create("Close");
    engine::Button& backButton = back.AddComponent<engine::Button>();
    back.AddComponent<zereziv::PanelBackButton>();
    // The components get their first frame before any press. The missing button further down is
    // also logged only after such a step.
    test_->Step();

    openButton.Press();
    EXPECT_EQ(StackTypes(), (std::vector<std::string>{"Start", "Signin"}));
    backButton.Press();
    EXPECT_EQ(StackTypes(), std::vector<std::string>{"Start"});

    engine::GameObject& plain = engine::GameObject::Create("Label");
    // An object without a button is reported with its name, so a wrongly built scene can be found
    // from the log.
    plain.AddComponent<zereziv::PanelBackButton>();
    test_->Step();
    EXPECT_EQ(test_->CountLog("PanelBackButton: \"Label\" has no button"), 1u);
}

TEST_F(PanelControllerTest, SceneDataNamesThePanelButtonsAndTheirPanelType) {
    auto& registry = engine::ComponentRegistry::Global();
    zereziv::RegisterPanelComponents(registry);
    ASSERT_NE(registry.Find("PanelBackButton"), nullptr);
    const engine::ComponentTypeInfo* info = registry.Find("PanelButtonBase");
    ASSERT_NE(info, nullptr);
    const engine::FieldInfo* field = info->FindField("panelType");
    ASSERT_NE(field, nullptr);

    engine::GameObject& object = engine::GameObject::Create("ShopButton");
    auto& button = object.AddComponent<zereziv::PanelButtonBase>();
    engine::FieldReadContext context;
    // A false result goes with a value that was stored. The field takes the type by member name or
    // by number, and 31 is the number of Award.
    EXPECT_FALSE(field->read(button, nlohmann::json("Shop"), context));
    EXPECT_EQ(button.panelType, PanelType::Shop);
    EXPECT_FALSE(field->read(button, nlohmann::json(31), context));
    EXPECT_EQ(button.panelType, PanelType::Award);
}

TEST_F(PanelControllerTest, DroppedStoresAndControllersStartEmpty) {
    RecordingPanel& hub = MakeHub();
    MakePanel(PanelType::Room, true, true);
    controller().EnterPanel(PanelType::Room);
    // Room's opening flag is on, so the hub was told and became the current panel. This gives the
    // drop below something to clear.
    ASSERT_EQ(controller().curPanel, &hub);

    // The managers are dropped one by one because they hold different things: curPanel goes with
    // the controller, while the stack and the registered panels go with the data manager.
    SingleTon<PanelController>::SetInstance(nullptr);
    EXPECT_EQ(controller().curPanel, nullptr);
    SingleTon<DataManager>::SetInstance(nullptr);
    EXPECT_TRUE(stack().empty());
    EXPECT_TRUE(SingleTon<DataManager>::Instance()->PanelDic().empty());
}

} // namespace
