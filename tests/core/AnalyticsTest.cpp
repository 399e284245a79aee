/*
 * Checks the analytics side of the game: the fixed event names, the rule that limits once-only
 * events, and the calls that KorvuSdk passes to its Java services. For the last part a fake
 * Android bridge stands in for the device and writes down each call as text, so that names,
 * arguments and their order can be compared exactly. KorvuSdk is used through static calls and
 * keeps the bridge it was given by Bind. A test therefore binds before it sends and unbinds before
 * the bridge goes away.
 */
#include "core/EventContent.h"
#include "core/FireBasemgr.h"
#include "core/KorvuSdk.h"
#include "device/DeviceServices.h"
#include "device/FakeAndroidBridge.h"
#include "device/Journal.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using engine::device::FakeAndroidBridge;
using engine::device::FakeJavaClass;
using engine::device::JavaArgs;
using engine::device::JavaMapEntries;
using engine::device::JavaObject;
using engine::device::JavaValue;
using engine::device::JournalEntry;
using zereziv::EventContent;
using zereziv::FireBaseEventType;
using zereziv::FireBasemgr;
using zereziv::KorvuSdk;
using zereziv::SingleTon;

// The names whose text is not their field's name.
TEST(EventContentTest, NamesThatDifferFromTheirFieldsKeepTheirTexts) {
    // The name is a reference, so an entry must be a std::string that lives on. A field of another
    // type would be converted to a temporary that is gone before the loop reads it.
    struct Case {
        const std::string& name;
        const char* text;
    };
    const std::vector<Case> cases = {
        {EventContent::RequestError, "RequestError_"},
        {EventContent::PopularProduct_Suit, "PopularProduct_suit"},
        {EventContent::UpLtvInitSuccess, "UPLTV_init_success"},
        {EventContent::UpLtvInitFail, "UPLTV_init_fail"},
        {EventContent::Interstitital_PlayFail, "Inters_play_fail"},
        {EventContent::AdsOutOfLimit, "Ads_out_of_limit"},
        {EventContent::AdsRequestRewardSuccess, "Ads_request_reward_success"},
        {EventContent::Revenue_Sigin, "Revenue_Sigin"},
        {EventContent::OpenPanel, "OpenPanel_"},
        {EventContent::Androidstring, "android"},
        {EventContent::IOSstring, "ios"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.text);
    }
}

TEST(FireBasemgrTest, OnceOnlyEventsCountTwiceFromAFreshPreferenceThenNoMore) {
    engine::testing::TestWorld test;
    // Drops an instance that an earlier test may have left, so that the next line works with a
    // fresh one.
    SingleTon<FireBasemgr>::SetInstance(nullptr);
    FireBasemgr& analytics = *SingleTon<FireBasemgr>::Instance();
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        FireBaseEventType type;
        std::vector<bool> answers;
        std::optional<std::string> storedAfter;
    };
    // A fresh key answers true twice and ends at "1"; a key that starts at "0" answers true once
    // more and ends there too. Any other text, such as "yes", counts as done and is left as it is.
    // With More the answer stays true and no key is written.
    const std::vector<Case> cases = {
        {"every occurrence", std::nullopt, FireBaseEventType::More, {true, true, true}, std::nullopt},
        {"once, never seen", std::nullopt, FireBaseEventType::Once, {true, true, false, false}, "1"},
        {"once, seen once", "0", FireBaseEventType::Once, {true, false}, "1"},
        {"once, done", "1", FireBaseEventType::Once, {false}, "1"},
        {"once, another text", "yes", FireBaseEventType::Once, {false}, "yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows use the same key, so without this a row would begin with the text the row
        // before it had stored.
        PlayerPrefs::DeleteKey(EventContent::Remain_Share);
        if (c.stored) {
            PlayerPrefs::SetString(EventContent::Remain_Share, *c.stored);
        }
        std::vector<bool> answers;
        // The number of expected answers is also the number of calls. The calls depend on one
        // another through the stored preference, so they have to run in sequence.
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            answers.push_back(analytics.CheckEventType(EventContent::Remain_Share, c.type));
        }
        EXPECT_EQ(answers, c.answers);
        // Asks for the key itself, because a row without a stored text requires that the key does
        // not exist at all.
        EXPECT_EQ(PlayerPrefs::HasKey(EventContent::Remain_Share), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(PlayerPrefs::GetString(EventContent::Remain_Share), *c.storedAfter);
        }
    }
    // The singleton outlives this test, so it is cleared for the tests that follow.
    SingleTon<FireBasemgr>::SetInstance(nullptr);
}

// An Android side that answers every operation of both publisher classes and writes down each
// call with its arguments: texts quoted, maps with their entries in order, objects by class.
class KorvuSdkTest : public ::testing::Test {
protected:
    // Registers both services with the methods KorvuSdk calls and binds it to this bridge. A
    // method missing from these lists would be unknown to the fake class, so a new KorvuSdk
    // operation needs an entry here.
    void SetUp() override {
        for (const auto& [service, methods] :
             {std::pair{KorvuSdk::JAVA_CLASS,
                        std::vector<std::string>{"init", "asynInitAppConfig", "initAppConfig",
                                                 "onEventSimple", "onEventMulti", "onEvent", "onAdRequest",
                                                 "onAdFinish", "onAdCancel", "onRecharge", "setGamePlayerId",
                                                 "getAdRule", "onTest", "onDebug", "getAppChannel"}},
              std::pair{KorvuSdk::USER_JAVA_CLASS,
                        std::vector<std::string>{"register", "syncData", "syncTimeSlotData", "rankingList",
                                                 "turntable"}}}) {
            FakeJavaClass definition;
            const std::string shortName = service == KorvuSdk::JAVA_CLASS ? "basic" : "user";
            for (const std::string& method : methods) {
                // The service and method names are captured by copy, because the bridge keeps the
                // function after the loop variables are gone. The answer contains the method's
                // name, so a test can tell which method a result came from.
                definition.StaticMethod(method, [this, shortName, method](const JavaArgs& args) -> JavaValue {
                    calls_.push_back(shortName + " " + method + "(" + Describe(args) + ")");
                    return "answer of " + method;
                });
            }
            bridge_.RegisterClass(service, std::move(definition));
        }
        KorvuSdk::Bind(bridge_, bridge_.PlayerClass());
    }
    // The binding is static and would otherwise still refer to this fixture's bridge after the
    // fixture is destroyed.
    void TearDown() override { KorvuSdk::Unbind(); }

    // Writes the arguments as one line, for example "hub", {zone=2, abtest=b}, true. The quotes
    // tell an empty text from null. An argument that is not null, a text, a bool or an object
    // makes std::get throw, so a new kind of argument needs a branch of its own.
    std::string Describe(const JavaArgs& args) const {
        std::string text;
        for (const JavaValue& arg : args) {
            // An argument already written leaves at least its quotes, braces or word behind, so an
            // empty line can only mean that this is the first one.
            text += text.empty() ? "" : ", ";
            if (std::holds_alternative<std::monostate>(arg)) {
                text += "null";
            } else if (const auto* string = std::get_if<std::string>(&arg)) {
                text += "\"" + *string + "\"";
            } else if (const auto* flag = std::get_if<bool>(&arg)) {
                text += *flag ? "true" : "false";
            } else if (const auto& object = std::get<JavaObject>(arg);
                       object.className == FakeAndroidBridge::HashMapClass) {
                // A map is passed as a Java object, so its entries have to be fetched back from
                // the bridge to be compared.
                std::string entries;
                const auto map = bridge_.MapEntries(arg);
                for (const auto& [key, value] : *map) {
                    entries += (entries.empty() ? "" : ", ") + key + "=" + value;
                }
                text += "{" + entries + "}";
            } else {
                // Other objects are reduced to their class name; the activity is checked in this
                // way.
                text += "<" + object.className + ">";
            }
        }
        return text;
    }

    engine::testing::TestWorld test_;
    engine::device::Journal journal_;
    // Built on journal_, which therefore has to be declared before it: members are constructed in
    // the order of their declaration.
    FakeAndroidBridge bridge_{journal_};
    std::vector<std::string> calls_;
};

TEST_F(KorvuSdkTest, EachOperationCallsItsServiceMethodWithItsArguments) {
    // Static, so that the lambdas in the table can use it without a capture. The keys are not in
    // alphabetical order, so the comparison would also notice if they were sorted on the way.
    static const JavaMapEntries map = {{"zone", "2"}, {"abtest", "b"}, {"app", "dressup"}};
    const std::string activity = "<com.zereziv.player.GamePlayerActivity>";
    struct Case {
        std::function<std::string()> call;
        std::string sent;
        std::string answer;
    };
    // Wraps a call that returns nothing, so that it fits the same table as those that answer a
    // text. The "-" marks such a row and is not something KorvuSdk returns.
    const auto none = [](std::function<void()> call) {
        return [call] {
            call();
            return std::string("-");
        };
    };
    // A row holds the call, the line it must produce and the answer. A missing text is sent as "",
    // while a missing map is sent as null. The onStart with five arguments sends its last two and
    // drops the first three. The getters must hand back exactly what the Java method answered.
    const std::vector<Case> cases = {
        {none([] { KorvuSdk::onStart(); }), "basic init(" + activity + ", \"\", \"\")", "-"},
        {none([] { KorvuSdk::onStart("Common(Clone)", "InitServerDate"); }),
         "basic init(" + activity + ", \"Common(Clone)\", \"InitServerDate\")", "-"},
        {none([] { KorvuSdk::onStart("10086", "google", "1.0.15", "Common(Clone)", "InitServerDate"); }),
         "basic init(" + activity + ", \"Common(Clone)\", \"InitServerDate\")", "-"},
        {none([] { KorvuSdk::KorvuSdk_nativeInit(std::nullopt, std::nullopt); }),
         "basic init(" + activity + ", \"\", \"\")", "-"},
        {none([] { KorvuSdk::initAppConfigAsyn(&map, true); }),
         "basic asynInitAppConfig({zone=2, abtest=b, app=dressup}, true)", "-"},
        {none([] { KorvuSdk::initAppConfigAsyn(nullptr, false); }), "basic asynInitAppConfig(null, false)",
         "-"},
        {[] { return KorvuSdk::initAppConfigSyn(&map, false); },
         "basic initAppConfig({zone=2, abtest=b, app=dressup}, false)", "answer of initAppConfig"},
        {none([] { KorvuSdk::onEventSimple("hub", "open"); }), "basic onEventSimple(\"hub\", \"open\")", "-"},
        {none([] { KorvuSdk::onEventSimple("hub", "open", std::nullopt); }),
         "basic onEventSimple(\"hub\", \"open\", \"\")", "-"},
        {none([] { KorvuSdk::onEventMulti("hub", &map); }),
         "basic onEventMulti(\"hub\", {zone=2, abtest=b, app=dressup})", "-"},
        {none([] { KorvuSdk::onEvent("Ads_closed", std::nullopt); }), "basic onEvent(\"Ads_closed\", \"\")",
         "-"},
        {none([] { KorvuSdk::onEvent("GuideBar", "3"); }), "basic onEvent(\"GuideBar\", \"3\")", "-"},
        {none([] { KorvuSdk::onAdRequest("ads", "video"); }), "basic onAdRequest(\"ads\", \"video\")", "-"},
        {none([] { KorvuSdk::onAdFinish("ads", "video"); }), "basic onAdFinish(\"ads\", \"video\")", "-"},
        {none([] { KorvuSdk::onAdCancel(std::nullopt, "video"); }), "basic onAdCancel(\"\", \"video\")", "-"},
        {none([] { KorvuSdk::onRecharge("O-77", "3_gold_1.99", std::nullopt, true); }),
         "basic onRecharge(\"O-77\", \"3_gold_1.99\", \"\", true)", "-"},
        {none([] { KorvuSdk::setGamePlayerId("100234"); }), "basic setGamePlayerId(\"100234\")", "-"},
        {[] { return KorvuSdk::getAdRule(); }, "basic getAdRule()", "answer of getAdRule"},
        {none([] { KorvuSdk::onTest(); }), "basic onTest()", "-"},
        {none([] { KorvuSdk::onDebug(); }), "basic onDebug()", "-"},
        {[] { return KorvuSdk::getChannel(); }, "basic getAppChannel()", "answer of getAppChannel"},
        {none([] { KorvuSdk::register_("Wenu"); }), "user register(\"Wenu\")", "-"},
        {none([] { KorvuSdk::syncData(&map); }), "user syncData({zone=2, abtest=b, app=dressup})", "-"},
        {none([] { KorvuSdk::syncTimeSlotData(nullptr); }), "user syncTimeSlotData(null)", "-"},
        {[] { return KorvuSdk::rankingList("likes"); }, "user rankingList(\"likes\")",
         "answer of rankingList"},
        {[] { return KorvuSdk::turntable(); }, "user turntable()", "answer of turntable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // Emptied for each row, so that the comparison below also fails if an operation calls its
        // service twice or not at all.
        calls_.clear();
        EXPECT_EQ(c.call(), c.answer);
        EXPECT_EQ(calls_, std::vector<std::string>{c.sent});
    }
    // One class handle each, made at first use and kept.
    std::size_t found = 0;
    // The 26 calls above may cause three class lookups in total; looking a class up anew for every
    // call would push the count far higher.
    for (const JournalEntry& entry : journal_.Entries()) {
        found += entry.operation == "FindClass" ? 1 : 0;
    }
    EXPECT_EQ(found, 3u);
    EXPECT_EQ(test_.ErrorCount(), 0u);
}

TEST_F(KorvuSdkTest, ARefusedCallIsLoggedAndAnswersNothing) {
    // Makes this one method fail in the bridge. The caller gets an empty text instead of an
    // exception, and the failure shows up in the log with the method's name.
    bridge_.SetCallFails(KorvuSdk::JAVA_CLASS, "getAdRule");
    EXPECT_EQ(KorvuSdk::getAdRule(), "");
    EXPECT_EQ(
        test_.CountLog("KorvuSdk: getAdRule failed: Exception: cn.korvu.basic.KorvuService.getAdRule failed"),
        1u);

    // An Android side that lacks the user service.
    engine::device::Journal journal;
    FakeAndroidBridge bare(journal);
    // Binding again replaces the bridge from SetUp. This one has no user service registered, so
    // the lookup of the class fails before any method is called.
    KorvuSdk::Bind(bare, bare.PlayerClass());
    EXPECT_EQ(KorvuSdk::rankingList("likes"), "");
    EXPECT_EQ(
        test_.CountLog("KorvuSdk: rankingList failed: ClassNotFoundException: cn.korvu.user.UserService"),
        1u);
    // One error for the failed method and one for the missing class.
    EXPECT_EQ(test_.ErrorCount(), 2u);
}

TEST_F(KorvuSdkTest, WithoutAnAndroidSideNothingIsSent) {
    // Undoes the binding made in SetUp. Both calls below must then return quietly, turntable with
    // an empty text.
    KorvuSdk::Unbind();
    KorvuSdk::onEvent("OpenPanel_Shop", std::nullopt);
    EXPECT_EQ(KorvuSdk::turntable(), "");
    EXPECT_TRUE(calls_.empty());
    // The journal would also show class lookups, so its being empty means that neither SetUp's
    // binding nor the calls touched a Java class.
    EXPECT_TRUE(journal_.Entries().empty());
    // A call without an Android side leaves a line that names the operation, but the last check
    // requires that it is neither an error nor a warning.
    EXPECT_EQ(test_.CountLog("KorvuSdk: no Android side; onEvent not sent"), 1u);
    EXPECT_EQ(test_.ErrorCount() + test_.WarningCount(), 0u);
}

// Through the publisher's own stand-in, as the game runs.
TEST(KorvuSdkPublisherTest, ThePublisherServiceReceivesTheEventsAndTheReceiver) {
    engine::testing::TestWorld test;
    engine::device::DeviceServices devices(engine::device::RuntimeDeviceSettings(test.runtime()));
    devices.publisher().SetNoAnswer();
    KorvuSdk::Bind(devices.android(), devices.android().PlayerClass());

    // The long form must reach the service just like the short one below it: the journal expects
    // the same init entry twice, with the receiver's object and method name.
    KorvuSdk::onStart("10086", "google", "1.0.15", "Common(Clone)", "InitServerDate");
    KorvuSdk::onStart("Common(Clone)", "InitServerDate");
    KorvuSdk::onEvent(EventContent::AdsClosed, std::nullopt);
    KorvuSdk::setGamePlayerId("100234");
    // devices is a local object, so the static binding has to be undone before it is destroyed at
    // the end of the test.
    KorvuSdk::Unbind();

    // The whole list is compared, so an extra event, a lost one or a changed order fails. The
    // event sent without a value arrives with an empty text.
    EXPECT_EQ(devices.journal().EntriesOf(engine::device::LocalPublisherService::Sink),
              (std::vector<JournalEntry>{{"publisher", "init", {"Common(Clone)", "InitServerDate"}},
                                         {"publisher", "init", {"Common(Clone)", "InitServerDate"}},
                                         {"publisher", "onEvent", {"Ads_closed", ""}},
                                         {"publisher", "setGamePlayerId", {"100234"}}}));
    EXPECT_EQ(devices.publisher().GamePlayerId(), "100234");
    EXPECT_EQ(test.ErrorCount(), 0u);
}

} // namespace
