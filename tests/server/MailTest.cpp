/*
 * Checks the player's mailbox: the welcome mail, how mail times are shown, claiming and deleting,
 * and the marker in the heart reply. The table-driven test builds one mailbox for two players,
 * runs the preparing steps of a row, and then compares the reply of the last step and the mails
 * that remain. Extra mails are put in through the harness's control object and not through a game
 * request.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

TEST(MailTest, ANewPlayerHasTheWelcomeMail) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(
        harness.Game("/email/list", "{}", session).body,
        R"({"code":0,"data":{"email":[{"eid":1,"title":"Welcome","content":"Welcome to your wardrobe! Here is a )"
        R"(gift to start with.","status":0,"reward":"0*20;1*500","time":"2026-03-02 10:00"}]}})");
}

// An offset of 3600 s shows the welcome mail at 11:00 instead of 10:00.
TEST(MailTest, TimesAreShownInGameTime) {
    Config config;
    config.dayOffsetS = 3600;
    ServerHarness harness(config);
    auto session = harness.Login();
    auto mails = harness.Data("/email/list", "{}", session)["email"];
    EXPECT_EQ(mails[0]["time"], "2026-03-02 11:00");
}

enum class Step { Claim, ClaimOther, QuickGet, QuickDel };

struct MailCase {
    const char* name;
    // Replies to these steps are not checked; they just bring the mailbox into the state the row
    // needs.
    std::vector<Step> before;
    Step step;
    std::string reply;
    // The eids left in the list afterwards and their status.
    std::string listed;
};

class MailActions : public ::testing::TestWithParam<MailCase> {};

// Mails: 1 the welcome mail (20 diamonds, 500 gold), 2 three tickets, 3 no reward, 4 another player's.
TEST_P(MailActions, ClaimAndDeleteAsTheRowsShow) {
    // Eids are counted across players, so the order of these calls fixes them: the first login's
    // welcome mail is 1, the second's is 2, and the added mails get 3 and 4.
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    ASSERT_EQ(harness.control().AddMail(session.pid, "Tickets", "For you", "2*3"), 3);
    ASSERT_EQ(harness.control().AddMail(session.pid, "News", "No gift", ""), 4);
    auto run = [&](Step step) {
        switch (step) {
        case Step::Claim:
            return harness.Game("/email/reward", R"({"eid":1})", session).body;
        case Step::ClaimOther:
            return harness.Game("/email/reward", fmt::format(R"({{"eid":{}}})", 2), session).body;
        case Step::QuickGet:
            return harness.Game("/email/quickget", "{}", session).body;
        case Step::QuickDel:
            return harness.Game("/email/quickdel", "{}", session).body;
        }
        // The switch returns for each enumerator; this covers a value outside them, so that the
        // lambda returns on every path.
        return std::string();
    };
    for (auto step : GetParam().before) {
        run(step);
    }
    EXPECT_EQ(run(GetParam().step), GetParam().reply);
    std::string listed;
    auto emailList = harness.Data("/email/list", "{}", session)["email"];
    for (const auto& mail : emailList) {
        // Each mail adds "eid:status" and a space, so the expected strings end with a space too.
        listed += fmt::format("{}:{} ", mail["eid"].get<int>(), mail["status"].get<int>());
    }
    EXPECT_EQ(listed, GetParam().listed);
    // The other player's welcome mail has to survive the claims and deletions of this one.
    EXPECT_EQ(harness.Data("/email/list", "{}", other)["email"].size(), 1u);
}

// Replies carry the balances after the claim, not the amounts gained: 500 gold brings 1000 to
// 1500, 20 diamonds bring 50 to 70, and three tickets bring 10 to 13. Claiming everything also
// sets the mail without a reward to status 1, and repeating it pays nothing more. Deleting removes
// just the mails with status 1. A claimed mail still in the list answers 21, whereas a deleted one
// answers 20, like another player's.
INSTANTIATE_TEST_SUITE_P(
    Steps, MailActions,
    ::testing::Values(
        MailCase{"claim_one",
                 {},
                 Step::Claim,
                 R"({"code":0,"data":{"eid":1,"gold":1500,"diamond":70,"ticket":10}})",
                 "1:1 3:0 4:0 "},
        MailCase{"claim_twice", {Step::Claim}, Step::Claim, R"({"code":21})", "1:1 3:0 4:0 "},
        // Mail 2 is the other player's welcome mail.
        MailCase{"claim_of_another_player", {}, Step::ClaimOther, R"({"code":20})", "1:0 3:0 4:0 "},
        MailCase{"claim_all",
                 {},
                 Step::QuickGet,
                 R"({"code":0,"data":{"gold":1500,"diamond":70,"ticket":13}})",
                 "1:1 3:1 4:1 "},
        MailCase{"claim_all_with_none_left",
                 {Step::QuickGet},
                 Step::QuickGet,
                 R"({"code":0,"data":{"gold":1500,"diamond":70,"ticket":13}})",
                 "1:1 3:1 4:1 "},
        MailCase{"delete_the_claimed", {Step::Claim}, Step::QuickDel, R"({"code":0})", "3:0 4:0 "},
        MailCase{"deleted_mail_cannot_be_claimed",
                 {Step::Claim, Step::QuickDel},
                 Step::Claim,
                 R"({"code":20})",
                 "3:0 4:0 "}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MailTest, TheHubMarkerShowsWhileARewardWaits) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Data("/player/heart", "", session)[0]["status"], true);
    ASSERT_EQ(harness.Code("/email/quickget", "{}", session), 0);
    EXPECT_EQ(harness.Data("/player/heart", "", session)[0]["status"], false);
    // A new mail without a reward has nothing to claim, so the marker stays off although the mail
    // is unclaimed.
    harness.control().AddMail(session.pid, "News", "No gift", "");
    EXPECT_EQ(harness.Data("/player/heart", "", session)[0]["status"], false);
}

} // namespace
} // namespace zereziv::server::test
