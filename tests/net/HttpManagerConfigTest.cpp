/*
 * Drives the shared client object through its start-up configuration, its notice and its debug
 * overlay, with a fake Android bridge standing in for the publisher's service. PublisherFixture
 * registers a Java class whose two static methods append a line to calls_, and binds it before the
 * base fixture starts, so the calls made during start-up are recorded too. Answer then posts a
 * configuration to the shared object, and the tests compare the publisher calls with the data
 * manager, the cool-down and the notice. The cool-down is a static and outlives a test, so it is
 * reset on both sides of one. The last tests need no publisher and use the base fixture.
 */
#include "NetFixture.h"

#include "core/ConstNumber.h"
#include "core/KorvuSdk.h"
#include "device/FakeAndroidBridge.h"
#include "device/FakeJavaClass.h"
#include "device/Journal.h"
#include "net/CloudMsg.h"
#include "net/SDKController.h"

namespace {

using engine::device::FakeAndroidBridge;
using engine::device::FakeJavaClass;
using engine::device::JavaArgs;
using engine::device::JavaValue;
using nettest::CaseName;
using nettest::NetFixture;
using zereziv::ConstNumber;
using zereziv::DataManager;
using zereziv::HttpManager;
using zereziv::KorvuSdk;

// The shared object with the publisher's service on the Android side, which writes down what it is asked.
class PublisherFixture : public NetFixture {
protected:
    void SetUp() override {
        // A case that applied 45 or 120 would otherwise leak into the next one, where an ignored
        // answer is expected to leave 90.
        ConstNumber::playChaTime = 90;
        FakeJavaClass service;
        // The name is a std::string made anew in each pass and copied into the lambda, because the
        // lambda is called long after the loop has ended.
        for (const std::string method : {"init", "asynInitAppConfig"}) {
            service.StaticMethod(method, [this, method](const JavaArgs& args) -> JavaValue {
                calls_.push_back(method + Describe(args));
                return {};
            });
        }
        bridge_.RegisterClass(KorvuSdk::JAVA_CLASS, std::move(service));
        // Binding has to come before the base SetUp: that is where the shared object appears and
        // makes its init call, which the first test expects to find in calls_.
        KorvuSdk::Bind(bridge_, bridge_.PlayerClass());
        NetFixture::SetUp();
    }
    void TearDown() override {
        // The order of SetUp is reversed, so the game is taken down while the bridge is still
        // bound.
        NetFixture::TearDown();
        KorvuSdk::Unbind();
        ConstNumber::playChaTime = 90;
    }

    // "(text, ...)": texts quoted, a map as its entries, a flag as true or false, an object by class.
    std::string Describe(const JavaArgs& args) const {
        // Each branch below adds at least one character, even for an empty text, which becomes two
        // quotes. An empty result therefore means that no argument has been written yet and no
        // comma is due. A map without entries and the flag true give "({0 entries}, true)".
        std::string text;
        for (const JavaValue& arg : args) {
            text += text.empty() ? "" : ", ";
            if (const auto* string = std::get_if<std::string>(&arg)) {
                text += "\"" + *string + "\"";
            } else if (const auto* flag = std::get_if<bool>(&arg)) {
                text += *flag ? "true" : "false";
            } else if (const auto* object = std::get_if<engine::device::JavaObject>(&arg);
                       object != nullptr && object->className == FakeAndroidBridge::HashMapClass) {
                text += "{" + std::to_string(bridge_.MapEntries(arg)->size()) + " entries}";
            } else if (object != nullptr) {
                // The pointer is still in scope from the init statement of the branch above, so
                // this catches objects of every class but the hash map.
                text += "<object>";
            } else {
                // Whatever else the variant holds ends here, so this word does not prove that the
                // argument was a Java null.
                text += "null";
            }
        }
        return "(" + text + ")";
    }

    // Delivers a configuration answer as the Android side does: a message to the shared object.
    void Answer(const std::string& args) {
        // The step after the message lets it take effect, so callers can compare state as soon as
        // this returns.
        test().world().PostMessage("Common(Clone)", "InitServerDate", args);
        test().Step();
    }

    // Declared before the bridge because members are initialised in order of declaration and the
    // bridge is constructed from it.
    engine::device::Journal journal_;
    FakeAndroidBridge bridge_{journal_};
    std::vector<std::string> calls_;
};

TEST_F(PublisherFixture, CreationMakesOneClientThatSurvivesSceneChanges) {
    engine::GameObject* common = test().Find("Common(Clone)");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(HttpManager::instance.Get(), common->GetComponent<HttpManager>());
    EXPECT_FALSE(http().IsDebug) << "the shared template leaves the overlay off";
    EXPECT_NE(common->GetComponent<zereziv::SmallTools>(), nullptr);
    EXPECT_NE(common->GetComponent<zereziv::CloudMsg>(), nullptr);
    EXPECT_NE(common->GetComponent<zereziv::SDKController>(), nullptr);
    EXPECT_EQ(&common->scene(), &test().world().persistentScene());
    ASSERT_EQ(calls_.size(), 1u);
    // Only the first three arguments are compared; whatever follows them in the init call is left
    // open.
    EXPECT_TRUE(calls_[0].starts_with("init(<object>, \"Common(Clone)\", \"InitServerDate\")")) << calls_[0];

    // The second copy of the prefab gets one step to remove itself. After that its reference tests
    // false, the static instance still points to the first client, and no second init has reached
    // the publisher.
    const engine::Ref<engine::GameObject> second = engine::Instantiate(std::string_view("Prefabs/Common"));
    test().Step();
    EXPECT_FALSE(second) << "a second client destroys itself";
    EXPECT_EQ(HttpManager::instance.Get(), common->GetComponent<HttpManager>());
    EXPECT_EQ(calls_.size(), 1u);
}

// One answer and the state expected after it. A row with showH5 false, coolDown 90 and an empty
// notice expects nothing to be taken over from the answer's data.
struct ConfigCase {
    std::string name;
    std::string args;
    bool showH5;
    std::int16_t coolDown;
    std::string notice;
    bool asksAgain;
    bool warns;

    friend void PrintTo(const ConfigCase& row, std::ostream* out) { *out << row.name; }
};

class ConfigTest : public PublisherFixture, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigTest, AnAnswerIsAppliedOrIgnored) {
    const ConfigCase& row = GetParam();
    // Start-up has already recorded the init call; without this the comparison of the whole list
    // would fail.
    calls_.clear();
    // Start-up may have logged messages of its own, so only the change in these counts is judged.
    const auto warnings = test().WarningCount();
    const auto errors = test().ErrorCount();
    Answer(row.args);
    EXPECT_TRUE(DataManager::Instance()->ShowPay()) << "every answer shows the purchase buttons";
    EXPECT_EQ(DataManager::Instance()->ShowH5(), row.showH5);
    EXPECT_EQ(ConstNumber::playChaTime, row.coolDown);
    EXPECT_EQ(http().Notice(), row.notice);
    EXPECT_EQ(calls_, row.asksAgain ? std::vector<std::string>{"asynInitAppConfig({0 entries}, true)"}
                                    : std::vector<std::string>{});
    // The raw answer is logged once in each case, including those that cannot be parsed.
    EXPECT_EQ(test().CountLog("VQ" + row.args), 1u);
    EXPECT_EQ(test().CountLog("VQactoin =1"), row.asksAgain ? 1u : 0u);
    // The number of new warnings does not matter, only whether there are some. Bad input must
    // never count as an error.
    EXPECT_EQ(test().WarningCount() > warnings, row.warns);
    EXPECT_EQ(test().ErrorCount(), errors);
}

// An action of 1 asks again and ignores its data, valid as it is. Text that is not JSON, an action
// given as text, or a missing data object rejects the whole answer. A bad adRule spoils only the
// cool-down: "40000" exceeds 32767, the largest 16-bit value, so 90 stays while H5 and the notice
// beside it are applied. A good one is a number in text form: "45" gives 45.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigTest,
    ::testing::Values(
        ConfigCase{
            "Configured",
            R"({"action":0,"data":{"pay":1,"calssify":"a","notice":"Sale today!","H5":1,"adRule":"45"}})",
            true, 45, "Sale today!", false, false},
        ConfigCase{"MiniGameCentreOff", R"({"action":0,"data":{"notice":"","H5":0,"adRule":"120"}})", false,
                   120, "", false, false},
        ConfigCase{"AskAgain", R"({"action":1,"data":{"notice":"x","H5":1,"adRule":"10"}})", false, 90, "",
                   true, false},
        ConfigCase{"NotJson", R"({"action":0,"data":)", false, 90, "", false, true},
        ConfigCase{"WrongType", R"({"action":"0","data":{"H5":1}})", false, 90, "", false, true},
        ConfigCase{"NoData", R"({"action":0})", false, 90, "", false, true},
        ConfigCase{"CoolDownNotANumber", R"({"action":0,"data":{"notice":"n","H5":1,"adRule":"soon"}})", true,
                   90, "n", false, true},
        ConfigCase{"CoolDownOutOfRange", R"({"action":0,"data":{"notice":"n","H5":1,"adRule":"40000"}})",
                   true, 90, "n", false, true}),
    CaseName());

// Both answers go to the same client, so the second must replace the state left by the first.
// Checks at 1.9 and 2.1 seconds enclose the two-second delay from both sides.
TEST_F(PublisherFixture, RevertFunctionAsksAgainAfterTwoSecondsOnlyAfterAnEmptyAnswer) {
    for (const auto& [args, asks] :
         {std::pair{std::string(R"({"action":1})"), true},
          std::pair{std::string(R"({"action":0,"data":{"adRule":"30"}})"), false}}) {
        Answer(args);
        // An answer with action 1 asks again at once; clearing leaves only the call that
        // RevertFunction causes.
        calls_.clear();
        http().RevertFunction();
        test().StepSeconds(1.9);
        EXPECT_TRUE(calls_.empty()) << args;
        test().StepSeconds(0.2);
        EXPECT_EQ(calls_, asks ? std::vector<std::string>{"asynInitAppConfig({0 entries}, true)"}
                               : std::vector<std::string>{})
            << args;
    }
}

// Each message is put in front of the older text, followed by five spaces, a line break pair and
// six spaces.
TEST_F(NetFixture, ShowMsgPutsTheNewestMessageFirst) {
    http().ShowMsg("a");
    http().ShowMsg("b");
    EXPECT_EQ(http().info, "b     \n\r      a     \n\r      ");
}

// The message is stored while the overlay is off, and one step after IsDebug is set it shows up in
// a single label.
TEST_F(NetFixture, TheOverlayShowsTheMessagesOnlyInDebugMode) {
    http().ShowMsg("Error Code : 777");
    test().Step();
    EXPECT_TRUE(test().world().labels().empty());
    http().IsDebug = true;
    test().Step();
    ASSERT_EQ(test().world().labels().size(), 1u);
    const engine::Label& label = test().world().labels().front();
    EXPECT_EQ(label.text, http().info);
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_EQ(label.color, engine::Color::red());
}

TEST_F(NetFixture, NoticeIsReadAndWritten) {
    EXPECT_EQ(http().Notice(), "");
    http().Notice("Maintenance at noon");
    EXPECT_EQ(http().Notice(), "Maintenance at noon");
}

} // namespace
