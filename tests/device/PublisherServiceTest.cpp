/*
 * Exercises the publisher service through the fake Android bridge, by class and method name, as
 * the game reaches it. A request is journaled at once, while its answer waits in the dispatcher
 * until a delivery after the delay, then arrives as a text message to the object and method that
 * init named. The tests steer the answers through the service's controls and read them from the
 * fake runtime's messages.
 */
#include "device/LocalPublisherService.h"

#include "DeviceTestSupport.h"
#include "device/FakeAndroidBridge.h"
#include "device/JavaArguments.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace engine::device;

// Talks to the service the way the game does: through the Android bridge.
class PublisherServiceTest : public ::testing::Test {
protected:
    // Without this registration the bridge would have no publisher class for the calls below to
    // reach.
    PublisherServiceTest() { publisher_.Register(bridge_); }

    // Passes the activity, then the object and method that are to receive the answers. Later
    // requests name no receiver, so they rely on this call having come first.
    void Init() {
        const JavaClass service = bridge_.FindClass(LocalPublisherService::BasicClass);
        const JavaValue activity =
            bridge_.GetStatic(bridge_.FindClass(bridge_.PlayerClass()), "currentActivity");
        bridge_.CallStatic(service, "init",
                           {activity, std::string("Common(Clone)"), std::string("InitServerDate")});
    }

    // Asks for the configuration once more; the default null stands for a Java null map, not an
    // empty one.
    void AskAgain(const JavaMapEntries* map = nullptr) {
        bridge_.CallStatic(bridge_.FindClass(LocalPublisherService::BasicClass), "asynInitAppConfig",
                           {JavaArguments::Map(bridge_, map), true});
    }

    // The texts sent to "Common(Clone)".InitServerDate so far.
    std::vector<std::string> Answers() const {
        std::vector<std::string> texts;
        // The receiver is checked for each message on every call, so a test that reads the answers
        // also proves where they went.
        for (const auto& message : runtime_.messages) {
            EXPECT_EQ(message.object, "Common(Clone)");
            EXPECT_EQ(message.method, "InitServerDate");
            texts.push_back(message.texts.at(0));
        }
        return texts;
    }

    devicetest::FakeRuntime runtime_;
    Journal journal_;
    // The dispatcher reads the fake runtime's clock, so a test passes a delay by setting the time.
    // The members below take references to those above, which makes the declaration order matter.
    Dispatcher dispatcher_{runtime_.RealTime()};
    DeviceMessages messages_{runtime_.TextSink()};
    FakeAndroidBridge bridge_{journal_};
    LocalPublisherService publisher_{journal_, dispatcher_, messages_};
};

TEST_F(PublisherServiceTest, AnswersInitOnlyAfterTheDelayAndADelivery) {
    publisher_.SetAnswerDelay(1.0);
    Init();
    EXPECT_TRUE(runtime_.messages.empty());
    dispatcher_.Deliver();
    EXPECT_TRUE(runtime_.messages.empty()) << "the delay has not passed";
    // Reaching the time is not enough: the list stays empty until the next delivery, so both
    // conditions are tested apart.
    runtime_.now = 1.0;
    EXPECT_TRUE(runtime_.messages.empty());
    dispatcher_.Deliver();
    ASSERT_EQ(Answers().size(), 1u);

    const auto answer = nlohmann::json::parse(Answers()[0]);
    EXPECT_EQ(answer["action"], 0);
    const auto& data = answer["data"];
    EXPECT_EQ(data["pay"], 0);
    EXPECT_EQ(data["calssify"], "");
    EXPECT_EQ(data["notice"], "");
    EXPECT_EQ(data["H5"], 1);
    EXPECT_EQ(data["adRule"], "90");
    EXPECT_EQ(journal_.EntriesOf(LocalPublisherService::Sink).at(0),
              (JournalEntry{"publisher", "init", {"Common(Clone)", "InitServerDate"}}));
}

TEST_F(PublisherServiceTest, ControlsChooseTheAnswers) {
    // Each row sets a control, sends init plus the given number of further requests, and checks
    // all the answers together.
    struct AnswerCase {
        const char* name;
        std::function<void(LocalPublisherService&)> control;
        // Init and then this many more requests.
        int requests;
        std::function<void(const std::vector<std::string>&)> check;
    };
    const AnswerCase cases[] = {
        {"action 1 twice, then 0", [](auto& p) { p.AnswerActionOne(2); }, 3,
         [](const auto& answers) {
             ASSERT_EQ(answers.size(), 4u);
             // Init and three requests give four answers. The control covers the first two, init's
             // included, and the rest fall back to action 0.
             const int expected[] = {1, 1, 0, 0};
             for (std::size_t i = 0; i < answers.size(); ++i) {
                 EXPECT_EQ(nlohmann::json::parse(answers[i])["action"], expected[i]) << i;
             }
         }},
        {"malformed JSON goes verbatim", [](auto& p) { p.SetRawAnswer(R"({"action": 1, "data": )"); }, 0,
         [](const auto& answers) {
             // The cut-off JSON is compared as plain text because it cannot be parsed; the service
             // must pass it on unchanged.
             EXPECT_EQ(answers, (std::vector<std::string>{R"({"action": 1, "data": )"}));
         }},
        {"no answer", [](auto& p) { p.SetNoAnswer(); }, 2,
         [](const auto& answers) { EXPECT_TRUE(answers.empty()); }},
        {"a non-numeric adRule",
         [](auto& p) {
             PublisherAnswer answer;
             // The rule travels as a string, so text that is not a number must arrive as it was
             // set.
             answer.adRule = "soon";
             answer.notice = "公告";
             answer.H5 = 0;
             p.SetAnswer(answer);
         },
         0,
         [](const auto& answers) {
             ASSERT_EQ(answers.size(), 1u);
             const auto data = nlohmann::json::parse(answers[0])["data"];
             EXPECT_EQ(data["adRule"], "soon");
             EXPECT_EQ(data["notice"], "公告");
             EXPECT_EQ(data["H5"], 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one service, so messages, answer and delay are reset first; otherwise the
        // raw or silent answer of one row could reach the next.
        runtime_.messages.clear();
        publisher_.SetAnswer(PublisherAnswer());
        publisher_.SetAnswerDelay(0.0);
        c.control(publisher_);
        Init();
        for (int i = 0; i < c.requests; ++i) {
            AskAgain();
        }
        // One delivery hands over all the answers queued in this row, since the delay is zero.
        dispatcher_.Deliver();
        c.check(Answers());
    }
}

TEST_F(PublisherServiceTest, JournalsEventsPlayerIdsAndMapsInOrder) {
    const JavaClass service = bridge_.FindClass(LocalPublisherService::BasicClass);
    // A missing second text is journaled as an empty string, unlike the missing map below, which
    // is journaled as "null".
    bridge_.CallStatic(service, "onEvent",
                       {std::string("OpenPanel_Mail"), JavaArguments::Text(std::nullopt)});
    bridge_.CallStatic(service, "setGamePlayerId", {std::string("10086")});
    // The key "zone" comes twice on purpose. The later value wins but keeps the first one's place,
    // as in a Java linked map, giving {zone=3, a=1}.
    const JavaMapEntries map{{"zone", "2"}, {"a", "1"}, {"zone", "3"}};
    Init();
    AskAgain(&map);
    AskAgain();

    const std::vector<JournalEntry> expected{
        {"publisher", "onEvent", {"OpenPanel_Mail", ""}},
        {"publisher", "setGamePlayerId", {"10086"}},
        {"publisher", "init", {"Common(Clone)", "InitServerDate"}},
        {"publisher", "asynInitAppConfig", {"{zone=3, a=1}", "true"}},
        {"publisher", "asynInitAppConfig", {"null", "true"}},
    };
    EXPECT_EQ(journal_.EntriesOf(LocalPublisherService::Sink), expected);
    EXPECT_EQ(publisher_.GamePlayerId(), "10086");
}

} // namespace
