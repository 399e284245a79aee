/*
 * Each parameterised case sends one HTTP request to a fresh server and checks the status with the
 * headers that belong to it, while the RouterTest tests call Router directly without a socket. The
 * cases show how slashes, letter case, percent-encoding, method and body size decide between 200,
 * 404, 405 and 413. The direct tests check that the table's paths are unique and findable, and
 * which routes need no session. Requests carry a /game prefix; the paths in the table start after
 * it.
 */
#include "ServerHarness.h"

#include "server/Router.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zereziv::server::test {
namespace {

// A login the server accepts, so a refusal in a case that uses it comes from the target, the
// method or the size. Its length also sets the padding of the two size cases.
const std::string kLogin =
    R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})";

struct RoutingCase {
    const char* name;
    std::string method;
    std::string target;
    std::string body;
    long status;
};

class Routing : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Routing, AnswersWithTheStatusOfTheTarget) {
    // A server per case keeps the result independent of the order in which the cases run.
    ServerHarness harness;
    const auto& c = GetParam();
    auto reply =
        HttpClient::Send(c.method, harness.Url(c.target), c.body, {{"Content-Type", "application/json"}});
    EXPECT_EQ(reply.status, c.status) << reply.error << reply.body;
    // Checked before the branches on status, so refusals such as 404 and 413 must carry it too.
    EXPECT_EQ(reply.headers["cache-control"], "no-store");
    if (c.status == 200) {
        EXPECT_EQ(reply.headers["content-type"], "application/json;charset=UTF-8");
        EXPECT_EQ(ServerHarness::CodeOf(reply), 0) << reply.body;
    }
    // HTTP requires an Allow field with a 405. A GET for /index.html expects 404 instead, so the
    // method counts only once the path is known.
    if (c.status == 405) {
        EXPECT_EQ(reply.headers["allow"], "POST");
    }
}

// The two size cases pad kLogin with spaces to exactly Server::kMaxBody bytes, which is accepted,
// and to one byte more, which gives 413.
INSTANTIATE_TEST_SUITE_P(
    Targets, Routing,
    ::testing::Values(RoutingCase{"doubled_slash_as_the_client_sends", "POST", "/game//player/login", kLogin,
                                  200},
                      RoutingCase{"single_slash", "POST", "/game/player/login", kLogin, 200},
                      RoutingCase{"runs_of_slashes", "POST", "/game///player//login", kLogin, 200},
                      RoutingCase{"query_ignored", "POST", "/game//player/login?x=1", kLogin, 200},
                      RoutingCase{"case_matters", "POST", "/game//player/Login", kLogin, 404},
                      RoutingCase{"unknown_path", "POST", "/game//player/unknown", kLogin, 404},
                      RoutingCase{"trailing_slash", "POST", "/game//player/login/", kLogin, 404},
                      // Routing reads the path as sent: an encoded character is not the character.
                      RoutingCase{"encoded_slash", "POST", "/game//player%2Flogin", kLogin, 404},
                      RoutingCase{"encoded_slash_lower_case", "POST", "/game/player%2flogin", kLogin, 404},
                      RoutingCase{"encoded_letter", "POST", "/game//player/%6Cogin", kLogin, 404},
                      RoutingCase{"encoded_hash", "POST", "/game//%23", "{}", 404},
                      RoutingCase{"encoded_game", "POST", "/%67ame//player/login", kLogin, 404},
                      RoutingCase{"game_root", "POST", "/game/", kLogin, 404},
                      RoutingCase{"outside_game", "POST", "/player/login", kLogin, 404},
                      RoutingCase{"test_paths_without_control", "POST", "/__test/clock", "{}", 404},
                      RoutingCase{"get", "GET", "/game//player/login", "", 405},
                      RoutingCase{"head", "HEAD", "/game//player/login", "", 405},
                      RoutingCase{"put", "PUT", "/game//player/login", kLogin, 405},
                      RoutingCase{"patch", "PATCH", "/game//player/login", kLogin, 405},
                      RoutingCase{"delete", "DELETE", "/game//player/login", "", 405},
                      RoutingCase{"options", "OPTIONS", "/game//player/login", "", 405},
                      RoutingCase{"trace", "TRACE", "/game//player/login", "", 405},
                      RoutingCase{"get_outside_game", "GET", "/index.html", "", 404},
                      // Whitespace is valid JSON around the record: the largest allowed body is read.
                      RoutingCase{"body_of_one_mebibyte", "POST", "/game//player/login",
                                  kLogin + std::string(Server::kMaxBody - kLogin.size(), ' '), 200},
                      RoutingCase{"body_over_one_mebibyte", "POST", "/game//player/login",
                                  kLogin + std::string(Server::kMaxBody - kLogin.size() + 1, ' '), 413}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RouterTest, HoldsEveryPathOfTheGameOnceWithItsSpelling) {
    std::set<std::string_view> paths;
    for (const auto& route : Router::All()) {
        // insert reports false for a path already in the set, so a duplicate route fails here.
        EXPECT_TRUE(paths.insert(route.path).second) << route.path;
        // This compares addresses, so route has to be a reference into the table; a copy would
        // never equal what Find returns.
        EXPECT_EQ(Router::Find(route.path), &route);
    }
    EXPECT_EQ(paths.size(), 56u);
    for (const char* path : {"/shop/unlockGird", "/shop/unlockItemNon", "/player/reLogin", "/email/quickget",
                             "/email/quickdel", "/restaurant/exchangeList", "/restaurant/exchange", "/#"}) {
        EXPECT_NE(Router::Find(path), nullptr) << path;
    }
    // Only the login and the relogin go without session headers.
    std::set<std::string_view> open;
    for (const auto& route : Router::All()) {
        if (route.access == Route::Access::Open) {
            open.insert(route.path);
        }
    }
    // Comparing whole sets catches a route opened by mistake as well as a login that has become
    // closed.
    EXPECT_EQ(open, (std::set<std::string_view>{"/player/login", "/player/reLogin"}));
}

TEST(RouterTest, NormalisingCollapsesRunsOfSlashesOnly) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A trailing slash survives, which fits the 404 for /game//player/login/ above. Letter case
    // and empty input also pass through unchanged.
    for (auto c :
         {Case{"//player/login", "/player/login"}, Case{"/player//login", "/player/login"}, Case{"///", "/"},
          Case{"/player/login/", "/player/login/"}, Case{"", ""}, Case{"/Player/LOGIN", "/Player/LOGIN"}}) {
        EXPECT_EQ(Router::Normalise(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace zereziv::server::test
