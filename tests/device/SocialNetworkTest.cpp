/*
 * Tests the local social network, whose start-up and login answers arrive through the dispatcher
 * and not inside the call that asks for them. Controls on the service hold back initialisation or
 * choose the login result, and a delivery then runs the callbacks. The login state, user and
 * permissions change only with a successful result.
 */
#include "device/LocalSocialNetwork.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine::device;
using Kind = SocialLoginResult::Kind;

class SocialNetworkTest : public ::testing::Test {
protected:
    Journal journal_;
    // The clock stands still at zero, so whatever is delivered here depends on a delivery and not
    // on time passing.
    Dispatcher dispatcher_{[] { return 0.0; }};
    LocalSocialNetwork social_{journal_, dispatcher_};
};

TEST_F(SocialNetworkTest, InitialisationCompletesInALaterFrameOrWhenReleased) {
    int completions = 0;
    social_.Init([&] { ++completions; });
    EXPECT_FALSE(social_.IsInitialized());
    dispatcher_.Deliver();
    EXPECT_TRUE(social_.IsInitialized());
    EXPECT_EQ(completions, 1);

    social_.SetInitialized(false);
    // While held, initialisation stays unfinished even after a delivery, until it is completed by
    // hand.
    social_.HoldInitialization(true);
    social_.Init([&] { ++completions; });
    dispatcher_.Deliver();
    EXPECT_FALSE(social_.IsInitialized());
    EXPECT_TRUE(social_.CompleteInitialization());
    // There is one held initialisation to release, so a second attempt reports false and the
    // callback still runs once, for a total of two.
    EXPECT_FALSE(social_.CompleteInitialization());
    dispatcher_.Deliver();
    EXPECT_TRUE(social_.IsInitialized());
    EXPECT_EQ(completions, 2);
}

TEST_F(SocialNetworkTest, LoginAnswersWhatTheControlSays) {
    struct LoginCase {
        const char* name;
        SocialLoginResult result;
        bool loggedIn;
    };
    // The first row answers with a default result: the callback is still called once, but nobody
    // is logged in.
    const LoginCase cases[] = {
        {"none", {}, false},
        {"an error", {Kind::Error, "network down", "", "", {}}, false},
        {"cancelled", {Kind::Cancelled, "", R"({"cancelled":true})", "", {}}, false},
        {"success", {Kind::Success, "", "", "1000123", {"email", "public_profile"}}, true},
    };
    const std::vector<std::string> permissions{"email", "public_profile", "user_friends"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one service, so an earlier login must not decide the state checked here.
        social_.SetLoggedIn(false);
        social_.SetLoginResult(c.result);
        std::vector<SocialLoginResult> answers;
        social_.LogInWithReadPermissions(permissions,
                                         [&](const SocialLoginResult& r) { answers.push_back(r); });
        EXPECT_TRUE(answers.empty());
        dispatcher_.Deliver();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].kind, c.result.kind);
        EXPECT_EQ(answers[0].error, c.result.error);
        EXPECT_EQ(answers[0].rawResult, c.result.rawResult);
        EXPECT_EQ(social_.IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(social_.CurrentUserId(), c.loggedIn ? "1000123" : "");
        // A login holds the permissions granted by the result, two here, not the three requested.
        EXPECT_EQ(social_.CurrentPermissions().size(), c.loggedIn ? 2u : 0u);
    }
    EXPECT_EQ(journal_.Count("social", "LogInWithReadPermissions"), 4u);
    // The journal keeps the full requested list, all three, whatever was granted.
    EXPECT_EQ(journal_.Entries().back(), (JournalEntry{"social", "LogInWithReadPermissions", permissions}));
}

} // namespace
