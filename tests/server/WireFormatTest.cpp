/*
 * Pins down the wire format from both sides. The bodies in kGolden must be read on their paths
 * with the expected code, and a check against the router makes sure that the set leaves no path
 * out. A second table holds bodies that must be refused as malformed, with the reason found in the
 * journal. The last test fixes the exact text of a few replies whose shape is easy to change by
 * accident.
 */
#include "GoldenBodies.h"
#include "ServerHarness.h"

#include "server/Router.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zereziv::server::test {
namespace {

using GoldenCase = GoldenBody;

class GoldenBodies : public ::testing::TestWithParam<GoldenCase> {};

// Each body meets a new server with a freshly logged-in player, so no case depends on another.
TEST_P(GoldenBodies, AreReadOnEveryPath) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // Both login paths are sent without a session, the rest with the one made above.
    auto reply = c.path == "/player/login" || c.path == "/player/reLogin"
                     ? harness.Game(c.path, c.body)
                     : harness.Game(c.path, c.body, session);
    // The HTTP status is 200 even where the expected code is a refusal; the outcome is told by the
    // code in the body.
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(ServerHarness::CodeOf(reply), c.code) << reply.body << "\n"
                                                    << harness.server().journal().Text();
    // Every reply starts with its code.
    EXPECT_EQ(reply.body.substr(0, 8), "{\"code\":") << reply.body;
}

INSTANTIATE_TEST_SUITE_P(Paths, GoldenBodies, ::testing::ValuesIn(kGolden),
                         [](const auto& param) { return std::string(param.param.name); });

// Every path but "/#", which cannot arrive: a "#" starts a fragment that never leaves the client.
TEST(WireFormatTest, TheGoldenBodiesCoverEveryPath) {
    // A set, so a path may have several golden bodies and still count once.
    std::set<std::string_view> covered;
    for (const auto& c : kGolden) {
        covered.insert(c.path);
    }
    // A route added to the router without a golden body fails here, and the message names its
    // path.
    for (const auto& route : Router::All()) {
        EXPECT_TRUE(route.path == "/#" || covered.count(route.path) == 1) << route.path;
    }
}

// One malformed body. No code is listed because the test expects 1 for each of them.
struct RefusedCase {
    const char* name;
    std::string path;
    std::string body;
    const char* reason;
};

class RefusedBodies : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedBodies, AreMalformed) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Game(GetParam().path, GetParam().body, session).body, R"({"code":1})");
    // The reply is the same for each row, so the journal is what tells the right refusal from a
    // wrong one.
    EXPECT_NE(harness.server().journal().Text().find(GetParam().reason), std::string::npos)
        << harness.server().journal().Text();
}

// Limits are tested just beyond the type: 9223372036854775808 is one more than an int64 holds, and
// 40000 is above the int16 maximum of 32767. Reasons name the place inside nested data, as in
// "data.param2" or "item 0". A packageId must be text and consist of digits, so both 12 without
// quotes and "12a" are refused.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RefusedBodies,
    ::testing::Values(
        RefusedCase{"buy_with_a_number", "/shop/buy", R"({"packageId":12})", "packageId: expected string"},
        RefusedCase{"buy_with_letters", "/shop/buy", R"({"packageId":"12a"})", "packageId: expected decimal"},
        RefusedCase{"order_id_as_text", "/recharge/notify",
                    R"({"transactId":"GPA.1","orderId":"9007199254740993","id":2})",
                    "orderId: expected int64"},
        RefusedCase{"order_id_too_wide", "/recharge/notify",
                    R"({"transactId":"GPA.1","orderId":9223372036854775808,"id":2})",
                    "orderId: expected int64"},
        RefusedCase{"transaction_empty", "/recharge/notify", R"({"transactId":"","orderId":1,"id":2})",
                    "transactId: 1 to 128"},
        RefusedCase{"slot_id_missing", "/shop/unlockGird", R"({"type":0})", "id: missing"},
        RefusedCase{"ticket_as_text", "/player/like", R"({"otherId":1,"ticket":"1"})",
                    "ticket: expected int32"},
        RefusedCase{"param2_missing", "/player/save",
                    R"({"type":0,"id":1,"data":{"param1":[],"param3":null}})", "data.param2: missing"},
        RefusedCase{"item_short_out_of_range", "/player/upPicture",
                    R"({"data":[{"zerezivID":40000,"BigEquipTypeID":8,"isShowStore":1,"layerIndex01":10,)"
                    R"("layerIndex02":0,"SmallEquipType":8,"isNew":0,"isUnlock":0,"productPrice":10,"tag":0,)"
                    R"("tagValue":0,"colorId":0}]})",
                    "item 0: zerezivID: expected int16"},
        RefusedCase{"fields_missing", "/restaurant/unlock", "{}", "type: missing"},
        RefusedCase{"report_empty_body", "/report/ad", "", "empty body"}),
    [](const auto& param) { return std::string(param.param.name); });

// An empty list is sent as [] and missing info as null, so neither key is dropped. Suit 12 goes
// through without payment, leaving the starting 50 diamonds and 1000 gold.
TEST(WireFormatTest, ArrayRepliesAndNullInfo) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Game("/player/honor", "{}", session).body, R"({"code":0,"data":[]})");
    EXPECT_EQ(harness.Game("/player/oneranking", R"({"ranking":1})", session).body,
              R"({"code":0,"data":{"info":null,"ranking":1}})");
    EXPECT_EQ(harness.Game("/shop/buy", R"({"packageId":"12"})", session).body,
              R"({"code":0,"data":{"packageId":12,"diamond":50,"gold":1000}})");
}

} // namespace
} // namespace zereziv::server::test
