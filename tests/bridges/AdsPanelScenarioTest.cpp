// The watch-a-video panel as a player meets it: opened by a video button at the hub, its button plays a
// video through the advert stand-in, and the server's reply pays the gold and sets the videos left today.
#include "tests/bridges/AdvertFixture.h"

#include "bridges/AdsPanel.h"
#include "bridges/VideoButton.h"
#include "core/AwardPanel.h"
#include "core/DataManager.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/ReplyCheck.h"

#include <memory>
#include <string>

namespace {

using adverttest::AdvertFixture;
using zereziv::AdsPanel;
using zereziv::CurrentVideoFrom;
using zereziv::DataManager;
using zereziv::PanelType;
using zereziv::Upltvmgr;

// Must match the name and parent that AtHubWithVideoRow gives the row, since taps find their
// target by this path.
constexpr const char* RowPath = "ZezevodOvivObject/DefaultCanvas/videoRow";
constexpr const char* PanelPath = "ZezevodOvivObject/Before/AdsPanel";

// Adds a way into the panel and the steps of a player to the advert fixture. The helpers contain
// fatal assertions, which end only the helper they stand in, so the tests check the final state
// themselves.
class AdsPanelScenarioTest : public AdvertFixture {
public:
    // At the hub, with a row carrying a video button in front of it.
    void AtHubWithVideoRow() {
        // The hub has to be up first, because the row is attached to its canvas.
        AtHub();
        auto& row = world().CreateObject("videoRow", std::make_unique<engine::RectTransform>());
        row.transform().SetParent(&engine::GameObject::Find("ZezevodOvivObject/DefaultCanvas")->transform(),
                                  false);
        dynamic_cast<engine::RectTransform&>(row.transform()).SetSizeDelta({400.0f, 150.0f});
        row.AddComponent<engine::Image>();
        row.AddComponent<engine::Button>();
        row.AddComponent<zereziv::VideoButton>();
        // One frame passes with the new row in the scene before it is used. The panel's instance
        // is checked here because PanelShown dereferences it.
        test().Step();
        ASSERT_TRUE(AdsPanel::_instance);
    }

    bool Tap(const std::string& path) {
        // The injector is given a way to run frames, so the game can advance within a single tap.
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(path);
    }
    // The open panel is the last entry of the stack, and back() needs at least one entry: the
    // hub's own Start panel is there when nothing else is open.
    static PanelType Top() { return DataManager::Instance()->PanelStack().back()->MyType(); }
    // A closed panel keeps its object and its instance, so the scale tells whether it is visible:
    // exactly one on each axis means shown.
    static bool PanelShown() {
        return AdsPanel::_instance->transform().localScale() == engine::Vector3(1, 1, 1);
    }
    static std::string Text(const std::string& child) {
        return engine::GameObject::Find(std::string(PanelPath) + "/" + child)
            ->GetComponent<engine::Text>()
            ->text;
    }
    // The data of the latest video reward reply the server sent.
    nlohmann::json LastWatchAdReply() {
        // The last request counts, because a relogin makes the game send the same request again.
        // With no request at all the result is a null value, which is not an object.
        const auto replies = server().Requests("/player/lookAd");
        return replies.empty() ? nlohmann::json() : nlohmann::json::parse(replies.back().reply)["data"];
    }

    // Confirms every award the hub shows, as the player taps them away.
    void ConfirmAwards() {
        // At most three awards are confirmed, so an award that refuses to close fails the check
        // below instead of looping for good.
        for (int shown = 0; shown < 3 && Top() == PanelType::Award; ++shown) {
            const auto& award = Hub().awardPanel.Value();
            ASSERT_TRUE(Tap("ZezevodOvivObject/Before/" + award.gameObject().name() + "/Image/gongxi"));
            // Gives the tapped award time to leave the stack before the loop looks at the top
            // again.
            test().StepSeconds(2.0);
        }
        ASSERT_EQ(Top(), PanelType::Start);
    }

    // Opens the panel from the row and presses its button with a video ready; the video is on screen.
    void PressWatch() {
        ASSERT_TRUE(Tap(RowPath));
        ASSERT_EQ(Top(), PanelType::Ads);
        ASSERT_TRUE(PanelShown());
        // Set before the press, because the button asks for the video at once.
        Adverts().SetRewardedVideoReady(true);
        // Nothing is asserted about the video after the press, so a test at the daily cap can use
        // the same steps and expect a refusal.
        ASSERT_TRUE(Tap(std::string(PanelPath) + "/Button"));
    }
};

TEST_F(AdsPanelScenarioTest, AWatchedVideoPaysTheGoldAndTheCountOfTheReply) {
    AtHubWithVideoRow();
    // The gold in the reply is the new balance and not the amount won, so the balance before the
    // video is needed to work out the award. With 100 before and 150 in the reply, the award panel
    // must show X50.
    const int before = DataManager::Instance()->Coin();
    PressWatch();
    EXPECT_EQ(Text("tip"), zereziv::LanguageString(AdsPanel::TipText));
    EXPECT_EQ(Text("log/Text"), "Gold");
    EXPECT_EQ(Text("log/X"), "X1");
    // The panel closes before the video plays.
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_FALSE(PanelShown());
    // The placement name is the name of the video source, which is how the button's request is
    // recognised here.
    EXPECT_EQ(Adverts().ShowingPlacement(), "active");
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());

    const auto reply = LastWatchAdReply();
    ASSERT_TRUE(reply.is_object()) << server().JournalText();
    EXPECT_GT(reply["gold"].get<int>(), before);
    EXPECT_EQ(DataManager::Instance()->Coin(), reply["gold"].get<int>());
    // The award is looked for one frame after the reply has been handled.
    test().Step();
    EXPECT_EQ(Top(), PanelType::Award);
    EXPECT_EQ(Hub().awardPanel->numText->text, "X" + std::to_string(reply["gold"].get<int>() - before));
    ConfirmAwards();
    EXPECT_EQ(DataManager::Instance()->Ticket(), reply["ticket"].get<int>());
    // The videos left today are stored under this key straight from the count of the reply, and
    // the next request is measured against it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Upltvmgr::NewDayKey), reply["count"].get<int>());
    EXPECT_FALSE(Manager().videoResponse);
    EXPECT_EQ(PublisherEvents("Ads_request_reward_success"), std::vector<std::string>{"WatchAd"});
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AdsPanelScenarioTest, NoVideoReadyLeavesThePanelOpenWithTheToast) {
    AtHubWithVideoRow();
    ASSERT_TRUE(Tap(RowPath));
    // Without a video the press must not close the panel, so the player can try again or leave by
    // the close button.
    Adverts().SetRewardedVideoReady(false);
    ASSERT_TRUE(Tap(std::string(PanelPath) + "/Button"));
    EXPECT_EQ(Toast(), zereziv::LanguageString(Upltvmgr::NotReadyText));
    EXPECT_EQ(Top(), PanelType::Ads);
    EXPECT_TRUE(PanelShown());
    ASSERT_TRUE(Tap(std::string(PanelPath) + "/Close"));
    EXPECT_EQ(Top(), PanelType::Start);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AdsPanelScenarioTest, TheLastVideoOfTheDayLeadsToTheCapToast) {
    AtHubWithVideoRow();
    // The rule rewrites only the count in the reply to 0. The first video therefore still pays its
    // gold, while the stored number of videos left becomes zero.
    AddRule(R"({"path": "/player/lookAd", "action": "mutate", "phase": "after",
                "value": [{"op": "set", "path": "/data/count", "value": 0}]})");
    PressWatch();
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Upltvmgr::NewDayKey), 0);
    test().Step();
    // The award of the first video covers the hub and has to be gone before the row can be tapped
    // again.
    ConfirmAwards();
    PressWatch();
    EXPECT_EQ(Toast(), Upltvmgr::CapToast);
    EXPECT_FALSE(Adverts().ShowingPlacement());
    EXPECT_EQ(Top(), PanelType::Ads);
    // Still the one request of the first video: the refused press showed nothing and sent nothing.
    EXPECT_EQ(server().RequestCount("/player/lookAd"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// The reward's request meets an expired login: it goes again with the new token and still pays; the next
// video after the relogin pays too.
TEST_F(AdsPanelScenarioTest, AfterARelogin) {
    AtHubWithVideoRow();
    AddRule(R"({"path": "/player/lookAd", "action": "code", "value": 100})");
    PressWatch();
    ASSERT_TRUE(Adverts().FinishWithReward());
    // Waits for the second request by number. With no request in flight as the only condition, the
    // wait could end in the gap between the refused reply and the repeat.
    ASSERT_TRUE(RunUntil([this] {
        return server().RequestCount("/player/lookAd") == 2 && http().RequestsInFlight() == 0;
    })) << server().JournalText();
    EXPECT_EQ(server().RequestCount("/player/reLogin"), 1u);
    EXPECT_EQ(DataManager::Instance()->Coin(), LastWatchAdReply()["gold"].get<int>());
    // Two requests were sent, but only the one that paid is reported as a success.
    EXPECT_EQ(PublisherEvents("Ads_request_reward_success").size(), 1u);

    test().Step();
    ConfirmAwards();
    PressWatch();
    ASSERT_TRUE(Adverts().FinishWithReward());
    ASSERT_TRUE(Settled());
    // Two requests for the first video and one for the second make three, so the second video did
    // not need a repeat.
    EXPECT_EQ(server().RequestCount("/player/lookAd"), 3u);
    EXPECT_EQ(DataManager::Instance()->Coin(), LastWatchAdReply()["gold"].get<int>());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// A reward reply that does not read, or reads with values of the wrong kind, is a failed reply: the toast
// of the server error, and nothing changes.
TEST_F(AdsPanelScenarioTest, ABadRewardReplyChangesNothing) {
    // Two kinds of damage for each of two requests: text that is not complete JSON, and valid JSON
    // with one value of the wrong type.
    const struct {
        const char* name;
        const char* path;
        CurrentVideoFrom source;
        const char* body;
    } cases[] = {
        {"video reward not JSON", "/player/lookAd", CurrentVideoFrom::active, "{\"code\":0,"},
        {"video reward gold as text", "/player/lookAd", CurrentVideoFrom::active,
         R"({"code":0,"data":{"gold":"lots","count":3,"lookAdCount":5,"ticket":1}})"},
        {"slot unlock not JSON", "/shop/unlockGird", CurrentVideoFrom::BodySaveItem, "[1,"},
        {"slot unlock type as text", "/shop/unlockGird", CurrentVideoFrom::BodySaveItem,
         R"({"code":0,"data":{"type":"zero","id":2,"gold":1,"diamond":1}})"},
    };
    for (const auto& c : cases) {
        AtHub();
        // Differs from the count of 3 in the body whose gold is text, so a reply that was applied
        // only in part would show as a changed number.
        engine::PlayerPrefs::SetInt(Upltvmgr::NewDayKey, 7);
        const int coins = DataManager::Instance()->Coin();
        // Built as a JSON value because the body holds quotes of its own, which dump escapes.
        AddRule(nlohmann::json{{"path", c.path}, {"action", "body"}, {"value", c.body}}.dump());
        Watch(c.source);
        ASSERT_TRUE(Adverts().FinishWithReward());
        ASSERT_TRUE(Settled());
        EXPECT_EQ(Toast(), DataManager::Instance()->codeStatusDic.at(zereziv::ServerErrorCode)) << c.name;
        EXPECT_EQ(DataManager::Instance()->Coin(), coins) << c.name;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Upltvmgr::NewDayKey), 7) << c.name;
        // A failed reply still ends the pending video, otherwise the next one would be refused as
        // not ready.
        EXPECT_FALSE(Manager().videoResponse) << c.name;
        if (c.source == CurrentVideoFrom::BodySaveItem) {
            EXPECT_TRUE(PublisherEvents("Ads_request_reward_success").empty()) << c.name;
        }
        EXPECT_EQ(test().ErrorCount(), 0u) << c.name;
        // The rule must not reach the login and requests of the next case.
        server().control().ClearRules();
    }
}

} // namespace
