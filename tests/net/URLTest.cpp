/*
 * Checks that a request's address is the server base followed by a fixed path, both in the static
 * strings of URL and through URL::GetUrl, which picks the address for an EventType. The base
 * reaches URL by building a TestWorld whose options carry a server address, so each test has a
 * world in place before it reads an address. Because the strings are static, they are shared by
 * the whole process and reflect the world built last. The tests at the end build their own worlds
 * to cover an empty server address and two servers used in turn.
 */
#include "net/URL.h"

#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zereziv::EventType;
using zereziv::URL;

// The base ends in a slash and the paths begin with one, so a joined address has two in a row:
// "game/" and "/player/login" give "game//player/login". The expected values keep the double
// slash, and trimming either side would break them.
constexpr const char* kBase = "https://game.zereziv.example/game/";

// Passing an empty serverUrl is a supported case: the settings test below uses it to get the
// addresses from the settings file instead.
engine::testing::TestWorldOptions WorldWith(const std::string& serverUrl) {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_RESOURCES_DIR;
    options.application.serverUrl = serverUrl;
    return options;
}

// GoogleTest creates a new fixture object for each TEST_F, so a test never continues with the
// world of the one before it.
class URLTest : public ::testing::Test {
protected:
    // Built before the test body starts and destroyed after it ends. The bodies never use test_ by
    // name; it is here for what its construction does to the static state of URL.
    engine::testing::TestWorld test_{WorldWith(kBase)};
};

// Pairs each static string with its address written out in full. Expected values built from kBase
// would repeat the join under test, and a mistake in that join could then go unseen.
TEST_F(URLTest, EveryFieldIsTheBaseFollowedByItsPath) {
    // The other fixture tests read addresses without calling Init first, so this call runs on top
    // of what the world has already set up and must leave the same addresses in place.
    URL::Init();
    struct Row {
        // A pointer to the static string, so the text is read when the loop compares it and not
        // when the table is built.
        const std::string* field;
        const char* address;
    } rows[] = {
        {&URL::code, "https://game.zereziv.example/game//#"},
        {&URL::heart, "https://game.zereziv.example/game//player/heart"},
        {&URL::login, "https://game.zereziv.example/game//player/login"},
        {&URL::bind, "https://game.zereziv.example/game//player/bind"},
        {&URL::modifyName, "https://game.zereziv.example/game//player/updateName"},
        {&URL::modifyAvatar, "https://game.zereziv.example/game//player/updateAvatar"},
        {&URL::modifyCountry, "https://game.zereziv.example/game//player/updateCountry"},
        {&URL::save, "https://game.zereziv.example/game//player/save"},
        {&URL::guide, "https://game.zereziv.example/game//player/guide"},
        {&URL::sign, "https://game.zereziv.example/game//player/sign"},
        {&URL::createOrder, "https://game.zereziv.example/game//recharge/create"},
        {&URL::notify, "https://game.zereziv.example/game//recharge/notify"},
        {&URL::buy, "https://game.zereziv.example/game//shop/buy"},
        {&URL::friendList, "https://game.zereziv.example/game//friend/list"},
        {&URL::unlockItem, "https://game.zereziv.example/game//shop/unlockItemNon"},
        {&URL::unlockGird, "https://game.zereziv.example/game//shop/unlockGird"},
        {&URL::emailList, "https://game.zereziv.example/game//email/list"},
        {&URL::emailReward, "https://game.zereziv.example/game//email/reward"},
        {&URL::emailQuickGet, "https://game.zereziv.example/game//email/quickget"},
        {&URL::emailQuickDel, "https://game.zereziv.example/game//email/quickdel"},
        {&URL::exchange, "https://game.zereziv.example/game//shop/exchange"},
        {&URL::upPicture, "https://game.zereziv.example/game//player/upPicture"},
        {&URL::like, "https://game.zereziv.example/game//player/like"},
        {&URL::likeRank, "https://game.zereziv.example/game//player/ranking"},
        {&URL::likeRankFind, "https://game.zereziv.example/game//player/find"},
        {&URL::oneRank, "https://game.zereziv.example/game//player/oneranking"},
        {&URL::honor, "https://game.zereziv.example/game//player/honor"},
        {&URL::subscribe, "https://game.zereziv.example/game//player/subscribe"},
        {&URL::watchAd, "https://game.zereziv.example/game//player/lookAd"},
        {&URL::feedback, "https://game.zereziv.example/game//player/feedback"},
        {&URL::relogin, "https://game.zereziv.example/game//player/reLogin"},
        {&URL::logout, "https://game.zereziv.example/game//player/logout"},
        {&URL::greenSign, "https://game.zereziv.example/game//player/firstSign"},
        {&URL::turnTable, "https://game.zereziv.example/game//player/prizeWheels"},
        {&URL::wish, "https://game.zereziv.example/game//player/wish"},
        {&URL::wishInfo, "https://game.zereziv.example/game//player/wishInfo"},
        {&URL::drawWheels, "https://game.zereziv.example/game//player/drawWheels"},
        {&URL::suitDiscount, "https://game.zereziv.example/game//shop/suitDiscount"},
        {&URL::orderList, "https://game.zereziv.example/game//task/list"},
        {&URL::orderReward, "https://game.zereziv.example/game//task/reward"},
        {&URL::taskUpdate, "https://game.zereziv.example/game//task/update"},
        {&URL::list, "https://game.zereziv.example/game//order/list"},
        {&URL::listReward, "https://game.zereziv.example/game//order/reward"},
        {&URL::report, "https://game.zereziv.example/game//report/ad"},
        {&URL::barInfo, "https://game.zereziv.example/game//restaurant/info"},
        {&URL::income, "https://game.zereziv.example/game//restaurant/income"},
        {&URL::food, "https://game.zereziv.example/game//restaurant/food"},
        {&URL::unlock, "https://game.zereziv.example/game//restaurant/unlock"},
        {&URL::use, "https://game.zereziv.example/game//restaurant/use"},
        {&URL::getIncome, "https://game.zereziv.example/game//restaurant/getIncome"},
        {&URL::exchangeList, "https://game.zereziv.example/game//restaurant/exchangeList"},
        {&URL::exchangeCatCoin, "https://game.zereziv.example/game//restaurant/exchange"},
        {&URL::orderFood, "https://game.zereziv.example/game//restaurant/orderFood"},
        {&URL::payFood, "https://game.zereziv.example/game//restaurant/payFood"},
        {&URL::foodEarning, "https://game.zereziv.example/game//restaurant/foodEarning"},
        {&URL::guideBar, "https://game.zereziv.example/game//restaurant/guide"},
    };
    for (const auto& row : rows) {
        // A std::string against a const char* compares the characters, not the pointers. The rows
        // carry no label, but a failure prints both addresses, and the path in them identifies the
        // row.
        EXPECT_EQ(*row.field, row.address);
    }
    // The base itself must come back untouched, with its trailing slash still there after the
    // joins.
    EXPECT_EQ(URL::Url(), kBase);
}

// Covers the mapping from request type to address, including types that have none. Two types may
// share an address: Save and SaveRoom both give "/player/save".
TEST_F(URLTest, GetUrlGivesTheAddressOfEveryRequestType) {
    const std::string base = kBase;
    struct Row {
        // Match types to paths by this table and not by the similar field names.
        // EventType::ExchangeCatCoin leads to "/restaurant/exchangeList", while the path held by
        // URL::exchangeCatCoin, "/restaurant/exchange", belongs to
        // EventType::DiamondExchangeCatCoin.
        EventType type;
        // No value means that the type has no address at all, which is different from an address
        // with an empty path.
        std::optional<std::string> path;
    } rows[] = {
        {EventType::AdsRewardError, std::nullopt},
        {EventType::RequestError, std::nullopt},
        {EventType::Code, "/#"},
        {EventType::Heart, "/player/heart"},
        {EventType::Login, "/player/login"},
        {EventType::Bind, "/player/bind"},
        {EventType::ModifyName, "/player/updateName"},
        {EventType::ModifyAvatar, "/player/updateAvatar"},
        {EventType::ModifyCountry, "/player/updateCountry"},
        {EventType::Save, "/player/save"},
        {EventType::SaveRoom, "/player/save"},
        {EventType::Guide, "/player/guide"},
        {EventType::Sign, "/player/sign"},
        {EventType::CreateOrder, "/recharge/create"},
        {EventType::Notify, "/recharge/notify"},
        {EventType::Buy, "/shop/buy"},
        {EventType::FriendList, "/friend/list"},
        {EventType::UnlockItem, "/shop/unlockItemNon"},
        {EventType::UnlockGird, "/shop/unlockGird"},
        {EventType::EmailList, "/email/list"},
        {EventType::EmailReward, "/email/reward"},
        {EventType::EmailQuickGet, "/email/quickget"},
        {EventType::EmailQuickDel, "/email/quickdel"},
        {EventType::Exchange, "/shop/exchange"},
        {EventType::UpPicture, "/player/upPicture"},
        {EventType::Like, "/player/like"},
        {EventType::LikeRank, "/player/ranking"},
        {EventType::LikeRankFind, "/player/find"},
        {EventType::OneRank, "/player/oneranking"},
        {EventType::Honor, "/player/honor"},
        {EventType::Subscribe, "/player/subscribe"},
        {EventType::WatchAd, "/player/lookAd"},
        {EventType::Feedback, "/player/feedback"},
        {EventType::Relogin, "/player/reLogin"},
        {EventType::Logout, "/player/logout"},
        {EventType::GreenSign, "/player/firstSign"},
        {EventType::WishInfo, "/player/wishInfo"},
        {EventType::Wish, "/player/wish"},
        {EventType::OrderList, "/task/list"},
        {EventType::OrderReward, "/task/reward"},
        {EventType::List, "/order/list"},
        {EventType::ListReward, "/order/reward"},
        {EventType::PaySuccess, std::nullopt},
        {EventType::RemoveAds, std::nullopt},
        {EventType::Subscription, std::nullopt},
        {EventType::DataLoaded, std::nullopt},
        {EventType::NetDataLoaded, std::nullopt},
        {EventType::LoginedOpenPanel, std::nullopt},
        {EventType::TurnTable, "/player/prizeWheels"},
        {EventType::DrawWheels, "/player/drawWheels"},
        {EventType::suitDiscount, "/shop/suitDiscount"},
        {EventType::Report, "/report/ad"},
        {EventType::TaskUpdate, "/task/update"},
        {EventType::BarInfo, "/restaurant/info"},
        {EventType::Income, "/restaurant/income"},
        {EventType::GetIncome, "/restaurant/getIncome"},
        {EventType::Food, "/restaurant/food"},
        {EventType::Unlock, "/restaurant/unlock"},
        {EventType::Use, "/restaurant/use"},
        {EventType::ExchangeCatCoin, "/restaurant/exchangeList"},
        {EventType::DiamondExchangeCatCoin, "/restaurant/exchange"},
        {EventType::OrderFood, "/restaurant/orderFood"},
        {EventType::PayFood, "/restaurant/payFood"},
        {EventType::FoodEarning, "/restaurant/foodEarning"},
        {EventType::GuideBar, "/restaurant/guide"},
    };
    // Stops the test if a row is lost or added without updating the count. It counts rows, not
    // enumerators, so a new EventType needs a row here by hand.
    ASSERT_EQ(std::size(rows), 65u) << "every type but GetUrl, whose address is not built from the base";
    for (const auto& row : rows) {
        const auto address = URL::GetUrl(row.type);
        if (row.path) {
            // The result is an optional, and one without a value never equals a string, so a type
            // that lost its address fails here too. The cast prints the type's number to identify
            // the row.
            EXPECT_EQ(address, base + *row.path) << static_cast<int>(row.type);
        } else {
            EXPECT_EQ(address, std::nullopt) << static_cast<int>(row.type);
        }
    }
    // This type is kept out of the table because its address does not start with the base. It must
    // equal the static string URL::geturl as it stands.
    EXPECT_EQ(URL::GetUrl(EventType::GetUrl), URL::geturl);
}

// Fixes the rule that the base comes from the world's options: handing another address to URL::Url
// has no lasting effect.
TEST_F(URLTest, SettingTheBaseChangesNothing) {
    // Taken before the attempt, so the last check compares two results of the same call and not a
    // result with a literal.
    const auto before = URL::GetUrl(EventType::Login);
    URL::Url("https://elsewhere.example/game/");
    // Run after the attempt so that a base which had been taken over would also show up in
    // addresses set again from it.
    URL::Init();
    EXPECT_EQ(URL::Url(), kBase);
    EXPECT_EQ(URL::GetUrl(EventType::Login), before);
}

// Uses TEST and not TEST_F, so no fixture world with kBase is built before this one.
TEST(URLSettingsTest, WithoutAServerOnTheCommandLineTheSettingsFileGivesTheAddresses) {
    // The variable is not read again, but it must be named: an unnamed temporary would be
    // destroyed at the end of this statement, before the checks.
    engine::testing::TestWorld settingsOnly{WorldWith("")};
    EXPECT_EQ(URL::Url(), "http://127.0.0.1:47800/game/");
    EXPECT_EQ(URL::GetUrl(EventType::Heart), "http://127.0.0.1:47800/game//player/heart");
    // Shares the host and port of the base but not its "game/" part, so this address cannot be
    // made by adding a path to URL::Url().
    EXPECT_EQ(URL::geturl, "http://127.0.0.1:47800/korvu/serverUrl");
    EXPECT_EQ(URL::GetUrl(EventType::GetUrl), "http://127.0.0.1:47800/korvu/serverUrl");
}

// Guards against addresses that are worked out once per process and then kept. In the second round
// a leftover from the first would still show port 5001 instead of 5002.
TEST(URLSettingsTest, AnotherGameWithAnotherServerGetsItsOwnAddresses) {
    for (const std::string base : {"http://127.0.0.1:5001/game/", "http://127.0.0.1:5002/game/"}) {
        // Destroyed at the end of each round, so the first world is gone before the second one is
        // built.
        engine::testing::TestWorld game{WorldWith(base)};
        EXPECT_EQ(URL::GetUrl(EventType::Login), base + "/player/login");
        // The static string is checked besides GetUrl because one of the two could be renewed for
        // the new world while the other stayed old.
        EXPECT_EQ(URL::login, base + "/player/login");
    }
}

} // namespace
