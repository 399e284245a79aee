/*
 * Checks what follows from writing to the shared data store: totals and flags are announced
 * through the event manager, a rising total asks for an award pop-up, and save lines and slot
 * prices go to the stored preferences. The store and the event manager are singletons, so
 * DataManagerTest drops them around its tests and some loops drop them again between cases.
 * Listeners are bound to an event by address before the store is written. DataManagerTest has no
 * working pop-up and counts warnings, while DataManagerAwardTest has one and reads what it shows.
 */
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PanelBase.h"
#include "core/PanelController.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Camera.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "tests/core/AwardFixture.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using zereziv::DataManager;
using zereziv::EventManager;
using zereziv::PanelBase;
using zereziv::PanelController;
using zereziv::PanelType;
using zereziv::SingleTon;

// A panel of a fixed type that counts how often it was opened; the hub puts itself on the stack.
class CountingPanel final : public PanelBase {
public:
    using PanelBase::CP_OnPanelEnterFromNext;
    using PanelBase::OP_OnPanelExitToNext;

    CountingPanel(PanelType type, bool close) : type_(type), close_(close) {}

    int opened = 0;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return close_; }
    PanelType MyType() const override { return type_; }
    // The Start panel makes itself the controller's root; a panel of another type does nothing
    // here and has to be opened.
    void OnPanelCreated() override {
        if (type_ == PanelType::Start) {
            SingleTon<PanelController>::Instance()->SetRoot(*this);
        }
    }
    // Counts entries from a previous panel. The other three transitions are empty, so they leave
    // the count alone.
    void ON_OnPanelEnterFromPre() override { ++opened; }
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override {}

private:
    PanelType type_;
    bool close_;
};

// Writes down the totals and flags the store announces.
struct Announcements {
    // One entry for each announcement, repeats included, so a test can tell that storing an
    // unchanged value was announced too.
    std::vector<int> totals;
    std::vector<bool> flags;
    void OnTotal(int sum) { totals.push_back(sum); }
    void OnFlag(bool value) { flags.push_back(value); }
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DropSingletons(); }
    void TearDown() override { DropSingletons(); }
    static void DropSingletons() { zereziv::testing::DropManagers(); }
    // Looks the instance up on each call, so after DropSingletons it yields the new store. A
    // reference kept from before the drop belongs to the old one.
    static DataManager& store() { return *SingleTon<DataManager>::Instance(); }

    CountingPanel& MakePanel(PanelType type, bool close) {
        return engine::GameObject::Create(engine::EnumToString(type))
            .AddComponent<CountingPanel>(type, close);
    }

    // The game's resources, whose settings name the installed game.
    static engine::testing::TestWorldOptions GameResources() {
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_RESOURCES_DIR;
        return options;
    }

    // Members are built before SetUp and destroyed after TearDown, so the singletons are dropped
    // while this world still exists.
    engine::testing::TestWorld test_{GameResources()};
};

TEST_F(DataManagerTest, AFreshStoreHasTheDefaultsAndADroppedOneIsRemade) {
    const auto made = SingleTon<DataManager>::Instance();
    EXPECT_EQ(SingleTon<DataManager>::Instance(), made);
    // The largest int is the start value of a total. It marks that no total has arrived yet, and
    // since no int lies above it, the first one stored is not a rise.
    EXPECT_EQ(made->Coin(), 2147483647);
    EXPECT_EQ(made->Diamond(), 2147483647);
    EXPECT_EQ(made->Ticket(), 2147483647);
    EXPECT_EQ(made->SelectSaveID, -1);
    EXPECT_EQ(made->SelectRoomSaveID, -1);
    EXPECT_EQ(made->SaveLineXMax, 200.0f);
    EXPECT_EQ(made->SaveLineYMax, 1000.0f);
    EXPECT_FALSE(made->ExisSub());
    EXPECT_FALSE(made->ShowPay());
    EXPECT_FALSE(made->ShowH5());
    EXPECT_EQ(made->accountData.unLockBodyGrid, 0);
    EXPECT_EQ(made->accountData.login.data, nullptr);
    EXPECT_EQ(DataManager::wide, 1080);
    EXPECT_EQ(DataManager::height, 1920);

    made->Coin(40);
    made->SaveLineXMax = 512.0f;
    made->ResetSaveLine();
    EXPECT_EQ(made->SaveLineXMax, 200.0f);
    // The old store now differs from a new one in its coin total of 40 and in one stack entry.
    // Neither may turn up in the store made after the slot is cleared.
    made->PanelStack().emplace_back(nullptr);
    SingleTon<DataManager>::SetInstance(nullptr);
    const auto fresh = SingleTon<DataManager>::Instance();
    EXPECT_NE(fresh, made);
    EXPECT_EQ(fresh->Coin(), 2147483647);
    EXPECT_TRUE(fresh->PanelStack().empty());
}

TEST_F(DataManagerTest, TheContainersAreTheSameOnEveryReadAndStoredBySetters) {
    auto& stack = store().PanelStack();
    EXPECT_TRUE(stack.empty());
    // Callers write through these references, so the addresses are compared: two equal copies
    // would not do.
    EXPECT_EQ(&store().PanelStack(), &stack);
    EXPECT_EQ(&store().PanelDic(), &store().PanelDic());
    EXPECT_TRUE(store().BodyJson().empty());
    EXPECT_TRUE(store().BodyGridChongTu().empty());

    // Rows are shared: a tint written through the category list is the table's row.
    auto hair = std::make_shared<zereziv::BodyJsonObject>();
    hair->zerezivID = 2101;
    store().BodyJson()[2101] = hair;
    store().BodyTypeDic()[zereziv::BigEquipTypeID::LiuHai].push_back(hair);
    store().BodyTypeDic()[zereziv::BigEquipTypeID::LiuHai].front()->colorId = 7;
    EXPECT_EQ(store().BodyJson().at(2101)->colorId, 7);

    // The same row given twice stays in the list twice; duplicates are not merged.
    store().AlreadyBody({hair, hair});
    EXPECT_EQ(store().AlreadyBody().size(), 2u);
    // The setter replaces the whole table, so an empty argument clears it.
    store().BodyJson({});
    EXPECT_TRUE(store().BodyJson().empty());
}

// The rise is reckoned in 64 bits: no first total opens an award, whatever its sign. Without the hub's
// award pop-up each rise is one warning naming it.
TEST_F(DataManagerTest, TheRiseOfATotalNeverOverflows) {
    struct Case {
        int from;
        int to;
        int award; // 0: none
    };
    // The two INT_MIN rows are the ones that 32 bits would get wrong. From 2147483647 to INT_MIN
    // the difference would wrap to 1 and look like a rise. From INT_MIN to 2147483647 it would
    // wrap to -1 and look like a fall, while the true rise of 4294967295 is shown capped at
    // 2147483647.
    const std::vector<Case> cases = {
        {2147483647, 500, 0},
        {2147483647, 0, 0},
        {2147483647, -1, 0},
        {2147483647, INT_MIN, 0},
        {INT_MIN, 2147483647, 2147483647},
        {-5, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        DropSingletons();
        engine::Debug::ClearJournal();
        // A new store already holds 2147483647. Any other starting total is stored first, and the
        // journal is cleared again so that this preparation does not count towards the case.
        if (c.from != 2147483647) {
            store().Diamond(c.from);
            engine::Debug::ClearJournal();
        }
        store().Diamond(c.to);
        EXPECT_EQ(store().Diamond(), c.to);
        // With award 0 this looks for a rise of 0, which must not be reported; the warning count
        // below also rules out a report with some other number.
        const std::size_t shown =
            test_.CountLog("AwardPanel: no award pop-up on the hub to show a rise of " +
                           std::to_string(c.award) + " (StaticImage/Diamond)");
        EXPECT_EQ(shown, c.award > 0 ? 1u : 0u);
        EXPECT_EQ(test_.WarningCount(), c.award > 0 ? 1u : 0u);
    }
}

// Without the game server's client, without its hub or without the hub's pop-up a rise is reported; the
// total is stored and announced all the same.
TEST_F(DataManagerTest, ARiseWithoutTheHubsAwardPopUpIsReportedAndTheTotalStored) {
    struct Case {
        const char* name;
        bool client;
        bool hub;
    };
    const std::vector<Case> cases = {
        {"no client", false, false}, {"no hub", true, false}, {"no pop-up", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropSingletons();
        engine::Debug::ClearJournal();
        MakePanel(PanelType::Start, true);
        CountingPanel& award = MakePanel(PanelType::Award, true);
        // Inactive, so that neither builds anything of its own.
        auto& common = engine::GameObject::Create("Common");
        common.SetActive(false);
        // Assigned in each case, null included, because the pointer is static and would otherwise
        // still name the client of the case before.
        zereziv::HttpManager::instance = c.client ? &common.AddComponent<zereziv::HttpManager>() : nullptr;
        // Goes through the client pointer set just above, so a case with a hub must also have a
        // client. In the third case both exist and what is lacking is the pop-up on the hub.
        if (c.hub) {
            zereziv::HttpManager::instance->startPanel = &common.AddComponent<zereziv::StartPanel>();
        }
        // The event keeps the address of this local. No coin total may be stored after it goes out
        // of scope until the event manager is dropped, which happens at the top of the next round
        // or in TearDown.
        Announcements heard;
        SingleTon<EventManager>::Instance()->CoinChangeEvent.Add(
            EventManager::CoinChangeDelegate(&heard, &Announcements::OnTotal));
        // The first total of 10 replaces the start value without a rise; 10 to 15 is the rise of 5
        // that the one warning names.
        store().Coin(10);
        store().Coin(15);
        EXPECT_EQ(heard.totals, (std::vector<int>{10, 15}));
        EXPECT_EQ(store().Coin(), 15);
        EXPECT_EQ(
            test_.CountLog("AwardPanel: no award pop-up on the hub to show a rise of 5 (StaticImage/Gold)"),
            1u);
        EXPECT_EQ(test_.WarningCount(), 1u);
        EXPECT_EQ(test_.ErrorCount(), 0u);
        // An award panel does exist in the world, but the pop-up is looked for on the hub, so this
        // one must stay unopened.
        EXPECT_EQ(award.opened, 0);
    }
    // The static pointer outlives the test, while the component it names goes away with the test's
    // world.
    zereziv::HttpManager::instance = nullptr;
}

TEST_F(DataManagerTest, FlagSettersAnnounceEveryStore) {
    struct Case {
        const char* name;
        // A pointer to the event member rather than to an event, since the manager is dropped and
        // remade for each case.
        zereziv::ChangeEvent<EventManager, bool> EventManager::*event;
        std::function<void(DataManager&, bool)> set;
        std::function<bool(const DataManager&)> get;
    };
    const std::vector<Case> cases = {
        {"ExisSub", &EventManager::SubChange, [](DataManager& d, bool v) { d.ExisSub(v); },
         [](const DataManager& d) { return d.ExisSub(); }},
        {"ShowPay", &EventManager::CtrPayEvent, [](DataManager& d, bool v) { d.ShowPay(v); },
         [](const DataManager& d) { return d.ShowPay(); }},
        {"ShowH5", &EventManager::CtrH5Event, [](DataManager& d, bool v) { d.ShowH5(v); },
         [](const DataManager& d) { return d.ShowH5(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropSingletons();
        Announcements heard;
        (SingleTon<EventManager>::Instance().get()->*c.event)
            .Add(EventManager::SubDelegate(&heard, &Announcements::OnFlag));
        // The second store changes nothing and is still announced, so listeners have to cope with
        // repeats. The last store leaves the flag false for the read below.
        c.set(store(), true);
        c.set(store(), true);
        c.set(store(), false);
        EXPECT_EQ(heard.flags, (std::vector<bool>{true, true, false}));
        EXPECT_FALSE(c.get(store()));
    }

    // Checked for keeping its value alone; no announcement is expected here.
    store().ExisAds(true);
    EXPECT_TRUE(store().ExisAds());
}

TEST_F(DataManagerTest, SaveLinesAndSlotPricesLiveInTheStoredPreferences) {
    // A slot that was never saved reads as the origin, and the read must not create its key. The
    // price read further down differs: it stores its default.
    EXPECT_EQ(store().GetLineXY(7), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveBodyLineX7"));

    // The arguments are x, y and then the slot, and the slot number becomes the end of both keys.
    // Both values are exact in binary, so they can be compared for equality.
    store().SetLineXY(412.5f, 980.25f, 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveBodyLineX3"), 412.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveBodyLineY3"), 980.25f);
    EXPECT_TRUE(store().GetLineXY(3).Equals(engine::Vector2(412.5f, 980.25f)));

    struct Step {
        const char* what;
        std::function<int(DataManager&)> act;
        int stored;
    };
    // The order matters, as the steps share the preferences. The first leaves 50 under name2, and
    // the second raises that to 100. The third raises a key that was never read and ends at 50,
    // not 100: the default is not stored first and then raised.
    const std::vector<Step> steps = {
        {"the first read stores 50", [](DataManager& d) { return d.GetSavePrice("name2"); }, 50},
        {"raising adds 50",
         [](DataManager& d) {
             d.SetSavePrice("name2");
             return d.GetSavePrice("name2");
         },
         100},
        {"raising a missing key stores 50",
         [](DataManager& d) {
             d.SetSavePrice("roomName4");
             return d.GetSavePrice("roomName4");
         },
         50},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(step.act(store()), step.stored);
    }
    // The price lies under the bare name handed in, with no prefix, and raising roomName4 has not
    // touched it.
    EXPECT_EQ(PlayerPrefs::GetInt("name2"), 100);
}

TEST_F(DataManagerTest, PathsAndShareTextsComeFromTheSettings) {
    // The folder is asked for instead of written out, because it depends on the machine and on the
    // settings in the game's resources.
    const std::string folder = engine::Application::persistentDataPath();
    EXPECT_EQ(DataManager::BodyPngIOPath(), folder + "/BodyPng/BodyPng");
    // The same location as the line above in URL form, with the file scheme in front.
    EXPECT_EQ(DataManager::BodyPngWWWPath(), "file://" + folder + "/BodyPng/BodyPng");
    EXPECT_EQ(DataManager::ShareTitle, "Wenu's ZerezIv");
    EXPECT_EQ(DataManager::ShareUrl(), "https://play.google.com/store/apps/details?id=com.zereziv.dressup");
    EXPECT_EQ(DataManager::NewDay, "NewDay");
    EXPECT_EQ(DataManager::DeleVideo, "DeleVideo");
}

TEST_F(DataManagerTest, TheMainCameraIsLookedUpAgainOnceTheCachedOneIsGone) {
    // Without a tagged camera the answer is null. That null is not remembered, or the camera
    // created next would not be found.
    EXPECT_EQ(store().MainCamera(), nullptr);

    engine::GameObject& first = engine::GameObject::Create("Main Camera");
    first.SetTag("MainCamera");
    engine::Camera& camera = first.AddComponent<engine::Camera>();
    EXPECT_EQ(store().MainCamera(), &camera);

    // A second object with the same tag does not displace the cached camera as long as that one
    // lives.
    engine::GameObject& second = engine::GameObject::Create("Other Camera");
    second.SetTag("MainCamera");
    engine::Camera& other = second.AddComponent<engine::Camera>();
    EXPECT_EQ(store().MainCamera(), &camera) << "kept while it lives";
    test_.world().Destroy(first);
    // The lookup is checked after a step, once the destroyed camera's frame has passed.
    test_.Step();
    EXPECT_EQ(store().MainCamera(), &other);

    // Storing null empties the cache instead of fixing the answer at null, so the next read
    // searches by tag again.
    store().MainCamera(nullptr);
    EXPECT_EQ(store().MainCamera(), &other);
}

// Stands outside the fixture because it needs another resource root, the folder of test tables, so
// it has to clear the store itself at the start and at the end.
TEST(DataManagerColorTest, TheFirstReadOfTheColoursLoadsTheirTable) {
    SingleTon<DataManager>::SetInstance(nullptr);
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR "/tables";
    engine::testing::TestWorld test(options);
    auto& colors = SingleTon<DataManager>::Instance()->ColorData();
    EXPECT_EQ(colors.count(18), 1u) << "no tint";
    EXPECT_EQ(colors.count(19), 1u) << "clear";
    // The same address on a later read shows that the table is kept and not handed out as a copy.
    EXPECT_EQ(&SingleTon<DataManager>::Instance()->ColorData(), &colors);

    // The setter replaces the loaded table instead of merging into it, so a single colour is left.
    SingleTon<DataManager>::Instance()->ColorData({{5, zereziv::ColorJsonObject{{}, 5, 0, "FF00FF"}}});
    EXPECT_EQ(SingleTon<DataManager>::Instance()->ColorData().size(), 1u);
    EXPECT_EQ(test.ErrorCount(), 0u);
    SingleTon<DataManager>::SetInstance(nullptr);
}

// A rise of a total shows on the hub's award pop-up with the currency's icon; every store announces the
// total.
class DataManagerAwardTest : public awardtest::AwardFixture {};

// Runs the same five stores for each currency and compares the stored total, the announcement and
// the pop-up after each one. The icon names are compared exactly, including the lower-case ticket.
TEST_F(DataManagerAwardTest, ARiseOfATotalShowsTheAwardAndEveryStoreAnnouncesTheTotal) {
    struct Currency {
        const char* name;
        std::function<void(DataManager&, int)> set;
        std::function<int(const DataManager&)> get;
        zereziv::ChangeEvent<EventManager, int> EventManager::*event;
        const char* icon;
    };
    const std::vector<Currency> currencies = {
        {"gold", [](DataManager& d, int v) { d.Coin(v); }, [](const DataManager& d) { return d.Coin(); },
         &EventManager::CoinChangeEvent, "Gold"},
        {"diamonds", [](DataManager& d, int v) { d.Diamond(v); },
         [](const DataManager& d) { return d.Diamond(); }, &EventManager::DiamondChangeEvent, "Diamond"},
        {"tickets", [](DataManager& d, int v) { d.Ticket(v); },
         [](const DataManager& d) { return d.Ticket(); }, &EventManager::TicketChangeEvent, "ticket"},
    };
    struct Step {
        int value;
        const char* shown; // nullptr: nothing opens
    };
    // The first total replaces the start value; only a rise opens the pop-up.
    const std::vector<Step> steps = {
        {100, nullptr}, {150, "X50"}, {150, nullptr}, {120, nullptr}, {121, "X1"}};
    for (const Currency& currency : currencies) {
        SCOPED_TRACE(currency.name);
        // Bound by address and gone after this round. The rounds that follow store other
        // currencies, which announce through other events.
        Announcements heard;
        (SingleTon<EventManager>::Instance().get()->*currency.event)
            .Add(EventManager::CoinChangeDelegate(&heard, &Announcements::OnTotal));
        auto& data = *SingleTon<DataManager>::Instance();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.value);
            currency.set(data, step.value);
            EXPECT_EQ(currency.get(data), step.value);
            EXPECT_EQ(heard.totals.back(), step.value);
            EXPECT_EQ(PopUpShown(), step.shown != nullptr);
            if (step.shown != nullptr) {
                EXPECT_EQ(IconName(), currency.icon);
                EXPECT_EQ(CountShown(), step.shown);
                // Still a single item at the second rise: the X50 of an earlier step must not
                // remain beside the X1.
                EXPECT_EQ(award().awardItems.size(), 1u);
                // The award closes again, as its confirm button would.
                SingleTon<PanelController>::Instance()->BackFuntion();
            }
        }
        // Five stores give five announcements, including the repeat and the fall.
        EXPECT_EQ(heard.totals.size(), steps.size());
    }
    EXPECT_EQ(test().ErrorCount(), 0u);
    // With the pop-up in place a rise must not fall back to the warning that the tests above
    // count.
    EXPECT_EQ(test().WarningCount(), 0u);
}

} // namespace
