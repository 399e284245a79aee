#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PanelBase.h"
#include "core/PanelController.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Camera.h"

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
    void OnPanelCreated() override {
        const auto data = SingleTon<DataManager>::Instance();
        if (type_ == PanelType::Start) {
            data->PanelDic()[type_] = this;
            data->PanelStack().emplace_back(this);
        } else {
            SingleTon<PanelController>::Instance()->PanelInit(type_, this);
        }
    }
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
    std::vector<int> totals;
    std::vector<bool> flags;
    void OnTotal(int sum) { totals.push_back(sum); }
    void OnFlag(bool value) { flags.push_back(value); }
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DropSingletons(); }
    void TearDown() override { DropSingletons(); }
    static void DropSingletons() {
        SingleTon<DataManager>::SetInstance(nullptr);
        SingleTon<PanelController>::SetInstance(nullptr);
        SingleTon<EventManager>::SetInstance(nullptr);
    }
    static DataManager& store() { return *SingleTon<DataManager>::Instance(); }

    CountingPanel& MakePanel(PanelType type, bool close) {
        return engine::GameObject::Create(engine::EnumToString(type))
            .AddComponent<CountingPanel>(type, close);
    }

    engine::testing::TestWorld test_;
};

TEST_F(DataManagerTest, AFreshStoreHasTheDefaultsAndADroppedOneIsRemade) {
    const auto made = SingleTon<DataManager>::Instance();
    EXPECT_EQ(SingleTon<DataManager>::Instance(), made);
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

    store().AlreadyBody({hair, hair});
    EXPECT_EQ(store().AlreadyBody().size(), 2u);
    store().BodyJson({});
    EXPECT_TRUE(store().BodyJson().empty());
}

TEST_F(DataManagerTest, ARiseOfATotalShowsTheAwardAndEveryStoreAnnouncesTheTotal) {
    struct Currency {
        const char* name;
        std::function<void(DataManager&, int)> set;
        std::function<int(const DataManager&)> get;
        zereziv::ChangeEvent<EventManager, int> EventManager::*event;
        const char* sprite;
    };
    const std::vector<Currency> currencies = {
        {"gold", [](DataManager& d, int v) { d.Coin(v); }, [](const DataManager& d) { return d.Coin(); },
         &EventManager::CoinChangeEvent, "StaticImage/Gold"},
        {"diamonds", [](DataManager& d, int v) { d.Diamond(v); },
         [](const DataManager& d) { return d.Diamond(); }, &EventManager::DiamondChangeEvent,
         "StaticImage/Diamond"},
        {"tickets", [](DataManager& d, int v) { d.Ticket(v); },
         [](const DataManager& d) { return d.Ticket(); }, &EventManager::TicketChangeEvent,
         "StaticImage/ticket"},
    };
    struct Step {
        int value;
        int award; // 0: none
    };
    const std::vector<Step> steps = {{500, 0}, {520, 20}, {300, 0}, {300, 0}, {301, 1}};
    for (const Currency& currency : currencies) {
        SCOPED_TRACE(currency.name);
        DropSingletons();
        engine::Debug::ClearJournal();
        MakePanel(PanelType::Start, true);
        CountingPanel& award = MakePanel(PanelType::Award, true);
        Announcements heard;
        (SingleTon<EventManager>::Instance().get()->*currency.event)
            .Add(EventManager::CoinChangeDelegate(&heard, &Announcements::OnTotal));

        int opened = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.value);
            currency.set(store(), step.value);
            EXPECT_EQ(currency.get(store()), step.value);
            EXPECT_EQ(heard.totals.back(), step.value);
            const std::string shown = "AwardPanel.ShowAward: not available yet (" +
                                      std::string(currency.sprite) + ", " + std::to_string(step.award) + ")";
            EXPECT_EQ(test_.CountLog(shown), step.award > 0 ? 1u : 0u);
            opened += step.award > 0 ? 1 : 0;
            EXPECT_EQ(award.opened, opened);
            // The award closes again, as its confirm button would.
            if (step.award > 0) {
                SingleTon<PanelController>::Instance()->BackFuntion();
            }
            engine::Debug::ClearJournal();
        }
        EXPECT_EQ(heard.totals.size(), steps.size());
        EXPECT_EQ(test_.ErrorCount(), 0u);
    }
}

// The rise is reckoned in 64 bits: no first total opens an award, whatever its sign.
TEST_F(DataManagerTest, TheRiseOfATotalNeverOverflows) {
    struct Case {
        int from;
        int to;
        int award; // 0: none
    };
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
        if (c.from != 2147483647) {
            store().Diamond(c.from);
            engine::Debug::ClearJournal();
        }
        store().Diamond(c.to);
        EXPECT_EQ(store().Diamond(), c.to);
        const std::size_t shown = test_.CountLog(
            "AwardPanel.ShowAward: not available yet (StaticImage/Diamond, " + std::to_string(c.award) + ")");
        EXPECT_EQ(shown, c.award > 0 ? 1u : 0u);
        EXPECT_EQ(test_.WarningCount(), c.award > 0 ? 1u : 0u);
    }
}

TEST_F(DataManagerTest, AnAwardWithoutARegisteredAwardPanelIsReportedAndTheTotalStored) {
    MakePanel(PanelType::Start, true);
    Announcements heard;
    SingleTon<EventManager>::Instance()->CoinChangeEvent.Add(
        EventManager::CoinChangeDelegate(&heard, &Announcements::OnTotal));
    store().Coin(10);
    store().Coin(15);
    EXPECT_EQ(heard.totals, (std::vector<int>{10, 15}));
    EXPECT_EQ(test_.CountLog("PanelController: no panel registered for Award"), 1u);
    EXPECT_EQ(test_.ErrorCount(), 1u);
}

TEST_F(DataManagerTest, FlagSettersAnnounceEveryStore) {
    struct Case {
        const char* name;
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
        c.set(store(), true);
        c.set(store(), true);
        c.set(store(), false);
        EXPECT_EQ(heard.flags, (std::vector<bool>{true, true, false}));
        EXPECT_FALSE(c.get(store()));
    }

    store().ExisAds(true);
    EXPECT_TRUE(store().ExisAds());
}

TEST_F(DataManagerTest, SaveLinesAndSlotPricesLiveInTheStoredPreferences) {
    EXPECT_EQ(store().GetLineXY(7), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveBodyLineX7"));

    store().SetLineXY(412.5f, 980.25f, 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveBodyLineX3"), 412.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SaveBodyLineY3"), 980.25f);
    EXPECT_TRUE(store().GetLineXY(3).Equals(engine::Vector2(412.5f, 980.25f)));

    struct Step {
        const char* what;
        std::function<int(DataManager&)> act;
        int stored;
    };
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
    EXPECT_EQ(PlayerPrefs::GetInt("name2"), 100);
}

TEST_F(DataManagerTest, PathsAndShareTextsComeFromTheSettings) {
    const std::string folder = engine::Application::persistentDataPath();
    EXPECT_EQ(DataManager::BodyPngIOPath(), folder + "/BodyPng/BodyPng");
    EXPECT_EQ(DataManager::BodyPngWWWPath(), "file://" + folder + "/BodyPng/BodyPng");
    EXPECT_EQ(DataManager::ShareTitle, "Wenu's ZerezIv");
    EXPECT_EQ(DataManager::ShareUrl(), "https://play.google.com/store/apps/details?id=com.zereziv.dressup");
    EXPECT_EQ(DataManager::NewDay, "NewDay");
    EXPECT_EQ(DataManager::DeleVideo, "DeleVideo");
}

TEST_F(DataManagerTest, TheMainCameraIsLookedUpAgainOnceTheCachedOneIsGone) {
    EXPECT_EQ(store().MainCamera(), nullptr);

    engine::GameObject& first = engine::GameObject::Create("Main Camera");
    first.SetTag("MainCamera");
    engine::Camera& camera = first.AddComponent<engine::Camera>();
    EXPECT_EQ(store().MainCamera(), &camera);

    engine::GameObject& second = engine::GameObject::Create("Other Camera");
    second.SetTag("MainCamera");
    engine::Camera& other = second.AddComponent<engine::Camera>();
    EXPECT_EQ(store().MainCamera(), &camera) << "kept while it lives";
    test_.world().Destroy(first);
    test_.Step();
    EXPECT_EQ(store().MainCamera(), &other);

    store().MainCamera(nullptr);
    EXPECT_EQ(store().MainCamera(), &other);
}

TEST(DataManagerColorTest, TheFirstReadOfTheColoursLoadsTheirTable) {
    SingleTon<DataManager>::SetInstance(nullptr);
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_TEST_DATA_DIR "/tables";
    engine::testing::TestWorld test(options);
    auto& colors = SingleTon<DataManager>::Instance()->ColorData();
    EXPECT_EQ(colors.count(18), 1u) << "no tint";
    EXPECT_EQ(colors.count(19), 1u) << "clear";
    EXPECT_EQ(&SingleTon<DataManager>::Instance()->ColorData(), &colors);

    SingleTon<DataManager>::Instance()->ColorData({{5, zereziv::ColorJsonObject{{}, 5, 0, "FF00FF"}}});
    EXPECT_EQ(SingleTon<DataManager>::Instance()->ColorData().size(), 1u);
    EXPECT_EQ(test.ErrorCount(), 0u);
    SingleTon<DataManager>::SetInstance(nullptr);
}

} // namespace
