/*
 * Checks the reply records other than Login: that typical bodies survive being read and written
 * again, that refusals carry just a code, and that wrong types are reported with their path. The
 * records are separate types with no common base in use here, so small function templates turn
 * each of them into plain strings or a Refusal, which tables and loops can then handle alike. The
 * typical bodies come from ForEachGoldenReply in GoldenReplies.h, so a new record usually needs a
 * body there and a row in the refusal table here.
 */
#include "net/messages/BackMsgAccount.h"
#include "net/messages/BackMsgCafe.h"
#include "net/messages/BackMsgRewards.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/BackMsgSocial.h"

#include "engine/io/json/Json.h"
#include "tests/net/messages/GoldenReplies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv {
namespace {

using engine::json::FromJson;

// The reply read into T and written again: the same text only when every key was read into a member of
// its kind, in the listed order.
template <class T> std::string Reread(std::string_view text) {
    // A failed read gives text starting with "error: ", which can never equal a JSON body. The
    // comparison then fails and shows the reason, without Value() being called on a reply that has
    // none.
    const auto reply = FromJson<T>(text);
    return reply ? engine::json::ToJson(reply.Value()) : "error: " + reply.Error();
}

// Brings replies of different types down to one signature, so that the error table can hold a
// pointer to it. A read that succeeds gives "read", which matches no expected message and so fails
// the row.
template <class T> std::string ErrorOf(std::string_view text) {
    const auto reply = FromJson<T>(text);
    return reply ? "read" : reply.Error();
}

// The comparison is exact, so the sample bodies must be compact and list their keys in the order
// in which the record writes them.
TEST(BackMsg, EveryReplyReadsItsTypicalSuccessBody) {
    // The lambda has a template parameter of its own because the record type cannot be deduced
    // from the arguments; ForEachGoldenReply names it explicitly in each call.
    testing::ForEachGoldenReply([]<class T>(const char* record, std::string_view text) {
        EXPECT_EQ(Reread<T>(text), text) << record;
    });
}

// What a listener sees of a refusal: the code, and whether any data came with it.
struct Refusal {
    // Empty when the reply was read. A text here means that code and hasData are just their
    // defaults and say nothing about the reply.
    std::string error;
    std::int32_t code = 0;
    bool hasData = false;
};

// Reduces a record of type T to the three facts that the refusal table compares. T needs both a
// code and a data member, so a record without either cannot be listed there.
template <class T> Refusal RefusalOf(std::string_view text) {
    const auto reply = FromJson<T>(text);
    if (!reply) {
        // Fills in the error alone; code stays 0 and hasData stays false through their default
        // initializers.
        return {reply.Error()};
    }
    const T& value = reply.Value();
    // Tells the two shapes of data apart at compile time. Heart and Honor hold a list, which has
    // empty(), and the other records in the table hold a pointer to one object. The branch not
    // taken is never instantiated; a list compared with nullptr would not compile.
    if constexpr (requires { value.data.empty(); }) {
        // A list cannot tell null from an empty list, so for these records an empty list counts as
        // no data.
        return {"", value.code, !value.data.empty()};
    } else {
        return {"", value.code, value.data != nullptr};
    }
}

// Tries each listed record with each form of refusal. A record whose data could not be absent or
// null would fail here with an error text instead of giving its code.
TEST(BackMsg, ARefusalCarriesOnlyItsCode) {
    using Reader = Refusal (*)(std::string_view);
    const struct {
        const char* record;
        // An instantiation of RefusalOf for the record. All of them share one signature, which
        // lets unrelated types sit in one table.
        Reader read;
    } records[] = {
        {"Relogin", &RefusalOf<BackMsg::Relogin>},
        {"Bind", &RefusalOf<BackMsg::Bind>},
        {"ModifyName", &RefusalOf<BackMsg::ModifyName>},
        {"ModifyAvatar", &RefusalOf<BackMsg::ModifyAvatar>},
        {"ModifyCountry", &RefusalOf<BackMsg::ModifyCountry>},
        {"Heart", &RefusalOf<BackMsg::Heart>},
        {"Save", &RefusalOf<BackMsg::Save>},
        {"UnlockGrid", &RefusalOf<BackMsg::UnlockGrid>},
        {"UnlockItem", &RefusalOf<BackMsg::UnlockItem>},
        {"Buy", &RefusalOf<BackMsg::Buy>},
        {"WishSuit", &RefusalOf<BackMsg::WishSuit>},
        {"Exchange", &RefusalOf<BackMsg::Exchange>},
        {"CreateOrder", &RefusalOf<BackMsg::CreateOrder>},
        {"Notify", &RefusalOf<BackMsg::Notify>},
        {"Subscribe", &RefusalOf<BackMsg::Subscribe>},
        {"WatchAd", &RefusalOf<BackMsg::WatchAd>},
        {"Sign", &RefusalOf<BackMsg::Sign>},
        {"GreenSign", &RefusalOf<BackMsg::GreenSign>},
        {"EmailList", &RefusalOf<BackMsg::EmailList>},
        {"EmailReward", &RefusalOf<BackMsg::EmailReward>},
        {"QuickGet", &RefusalOf<BackMsg::QuickGet>},
        {"OrderList", &RefusalOf<BackMsg::OrderList>},
        {"OrderReward", &RefusalOf<BackMsg::OrderReward>},
        {"List", &RefusalOf<BackMsg::List>},
        {"ListReward", &RefusalOf<BackMsg::ListReward>},
        {"WishInfo", &RefusalOf<BackMsg::WishInfo>},
        {"Wish", &RefusalOf<BackMsg::Wish>},
        {"TurnTable", &RefusalOf<BackMsg::TurnTable>},
        {"DrawWheels", &RefusalOf<BackMsg::DrawWheels>},
        {"UpPicture", &RefusalOf<BackMsg::UpPicture>},
        {"Like", &RefusalOf<BackMsg::Like>},
        {"LikeRank", &RefusalOf<BackMsg::LikeRank>},
        {"LikeRankFind", &RefusalOf<BackMsg::LikeRankFind>},
        {"OneRank", &RefusalOf<BackMsg::OneRank>},
        {"Honor", &RefusalOf<BackMsg::Honor>},
        {"BarInfo", &RefusalOf<BackMsg::BarInfo>},
        {"Income", &RefusalOf<BackMsg::Income>},
        {"GetIncome", &RefusalOf<BackMsg::GetIncome>},
        {"Unlock", &RefusalOf<BackMsg::Unlock>},
        {"Use", &RefusalOf<BackMsg::Use>},
        {"ExchangeCatCoin", &RefusalOf<BackMsg::ExchangeCatCoin>},
        {"DiamondExchangeCatCoin", &RefusalOf<BackMsg::DiamondExchangeCatCoin>},
        {"OrderFood", &RefusalOf<BackMsg::OrderFood>},
        {"FoodEarning", &RefusalOf<BackMsg::FoodEarning>},
        {"Food", &RefusalOf<BackMsg::Food>},
        {"PayFood", &RefusalOf<BackMsg::PayFood>},
    };
    // The two ways a reply can come without data: the key is missing, or it is there with null.
    // Both must give the same result.
    const struct {
        const char* text;
        std::int32_t code;
    } refusals[] = {
        {R"({"code":100})", 100},
        {R"({"code":998,"data":null})", 998},
    };
    for (const auto& record : records) {
        for (const auto& refusal : refusals) {
            // The code and hasData checks below still run when this read failed, so one broken
            // record can report up to three failures.
            const Refusal seen = record.read(refusal.text);
            EXPECT_EQ(seen.error, "") << record.record << " " << refusal.text;
            EXPECT_EQ(seen.code, refusal.code) << record.record << " " << refusal.text;
            EXPECT_FALSE(seen.hasData) << record.record << " " << refusal.text;
        }
    }
}

// These two records have an array directly under data, unlike the others, so both the number of
// entries and their order matter to whoever reads them.
TEST(BackMsg, HeartAndHonorCarryTheirDataAsLists) {
    const auto heart = FromJson<BackMsg::Heart>(
        R"({"code":0,"data":[{"type":1,"status":true},{"type":4,"status":false},{"type":3}]})");
    ASSERT_TRUE(heart) << heart.Error();
    const std::vector<BackMsg::Heart::Data>& markers = heart.Value().data;
    ASSERT_EQ(markers.size(), 3U);
    EXPECT_EQ(markers[0].type, 1);
    EXPECT_TRUE(markers[0].status);
    EXPECT_EQ(markers[1].type, 4);
    EXPECT_FALSE(markers[1].status);
    EXPECT_EQ(markers[2].type, 3);
    // The third marker has no status key, so this is the default and not a value sent by the
    // server.
    EXPECT_FALSE(markers[2].status);

    const auto honor = FromJson<BackMsg::Honor>(
        R"({"code":0,"data":[{"week":19,"info":[{"pid":100777,"name":"Lena","good":88},)"
        R"({"pid":100778,"name":"Ana","country":"Spain","good":61}]},{"week":18}]})");
    ASSERT_TRUE(honor) << honor.Error();
    const std::vector<BackMsg::Honor::Data>& weeks = honor.Value().data;
    ASSERT_EQ(weeks.size(), 2U);
    EXPECT_EQ(weeks[0].week, 19);
    ASSERT_EQ(weeks[0].info.size(), 2U);
    EXPECT_EQ(weeks[0].info[0].name, "Lena");
    // Lena's entry has no country while Ana's has one. A missing key must give an empty text and
    // must not take over a value from another entry.
    EXPECT_EQ(weeks[0].info[0].country, "");
    EXPECT_EQ(weeks[0].info[1].country, "Spain");
    EXPECT_EQ(weeks[0].info[1].good, 61);
    EXPECT_EQ(weeks[1].week, 18);
    // Week 18 comes without an info key at all, which gives an empty list and not an error.
    EXPECT_TRUE(weeks[1].info.empty());

    // An empty array is a successful read with nothing in it. The result looks the same as a reply
    // without data, so the two cannot be told apart afterwards.
    const auto quiet = FromJson<BackMsg::Heart>(R"({"code":0,"data":[]})");
    ASSERT_TRUE(quiet) << quiet.Error();
    EXPECT_TRUE(quiet.Value().data.empty());
}

// Order ids need all 64 bits. A double holds whole numbers exactly up to 9007199254740992, so
// going through one would turn 9007199254740993 into its neighbour ending in 992. The third case
// is the largest int64, and the last checks the same loss of precision below zero.
TEST(BackMsg, OrderIdsAreReadExactly) {
    const struct {
        const char* text;
        std::int64_t orderId;
    } cases[] = {
        {R"({"code":0,"data":{"orderId":9007199254740993,"id":4}})", 9007199254740993},
        {R"({"code":0,"data":{"orderId":1234567890123456789,"id":4}})", 1234567890123456789},
        {R"({"code":0,"data":{"orderId":9223372036854775807,"id":4}})", 9223372036854775807},
        {R"({"code":0,"data":{"orderId":-9007199254740993,"id":4}})", -9007199254740993},
    };
    for (const auto& c : cases) {
        const auto reply = FromJson<BackMsg::CreateOrder>(c.text);
        ASSERT_TRUE(reply) << c.text << ": " << reply.Error();
        ASSERT_NE(reply.Value().data, nullptr) << c.text;
        EXPECT_EQ(reply.Value().data->orderId, c.orderId) << c.text;
        // Shows that the key after the large number is still read correctly.
        EXPECT_EQ(reply.Value().data->id, 4) << c.text;
    }
}

// Covers partial bodies: a key that is left out gives 0, false, an empty text or an empty list. A
// caller therefore cannot tell a missing amount from a real 0.
TEST(BackMsg, MissingKeysKeepTheirZeroValues) {
    const auto notify = FromJson<BackMsg::Notify>(R"({"code":0,"data":{"id":4,"diamond":420}})");
    ASSERT_TRUE(notify) << notify.Error();
    ASSERT_NE(notify.Value().data, nullptr);
    EXPECT_EQ(notify.Value().data->id, 4);
    EXPECT_EQ(notify.Value().data->diamond, 420);
    EXPECT_EQ(notify.Value().data->ticket, 0);
    EXPECT_EQ(notify.Value().data->recharge, 0);
    EXPECT_EQ(notify.Value().data->suitId, 0);

    // This body has no code key either, and the code then reads as 0, the same value that the
    // successful sample replies carry.
    const auto wheel = FromJson<BackMsg::DrawWheels>(R"({"data":{"itemId":1,"param":500}})");
    ASSERT_TRUE(wheel) << wheel.Error();
    EXPECT_EQ(wheel.Value().code, 0);
    ASSERT_NE(wheel.Value().data, nullptr);
    EXPECT_EQ(wheel.Value().data->itemId, 1);
    EXPECT_EQ(wheel.Value().data->param, 500);
    EXPECT_EQ(wheel.Value().data->icon, "");
    EXPECT_FALSE(wheel.Value().data->free);

    // Here food is null and ornament is missing. Both end as empty lists, so code that loops over
    // them needs no extra test.
    const auto cafe = FromJson<BackMsg::BarInfo>(R"({"code":0,"data":{"money":3400,"food":null}})");
    ASSERT_TRUE(cafe) << cafe.Error();
    ASSERT_NE(cafe.Value().data, nullptr);
    EXPECT_EQ(cafe.Value().data->money, 3400);
    EXPECT_TRUE(cafe.Value().data->food.empty());
    EXPECT_TRUE(cafe.Value().data->ornament.empty());
    EXPECT_EQ(cafe.Value().data->guide, 0);

    // This record has no data object; its two members sit at the top level of the reply.
    const auto url = FromJson<BackMsg::BackUrl>(R"({"status":3})");
    ASSERT_TRUE(url) << url.Error();
    EXPECT_EQ(url.Value().status, 3);
    EXPECT_EQ(url.Value().serverUrl, "");
}

// A search without a hit is still a success with data, and just info inside it is null. Callers
// must test info separately from data.
TEST(BackMsg, AFoundPlayerMayBeNone) {
    const struct {
        const char* text;
        bool found;
    } cases[] = {
        {R"({"code":0,"data":{"info":null,"ranking":0}})", false},
        {R"({"code":0,"data":{"ranking":0}})", false},
        {R"({"code":0,"data":{"info":{"pid":100777,"name":"Lena","good":88,"picture":null},"ranking":14}})",
         true},
    };
    for (const auto& c : cases) {
        const auto reply = FromJson<BackMsg::LikeRankFind>(c.text);
        ASSERT_TRUE(reply) << c.text << ": " << reply.Error();
        ASSERT_NE(reply.Value().data, nullptr) << c.text;
        // Asserted and not just expected, because the lines below follow the info pointer whenever
        // a player should have been found.
        ASSERT_EQ(reply.Value().data->info != nullptr, c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(reply.Value().data->info->pid, 100777);
            EXPECT_EQ(reply.Value().data->info->good, 88);
            // The sample has null for picture inside a player who was found, and a null list reads
            // as an empty one at this depth too.
            EXPECT_TRUE(reply.Value().data->info->picture.empty());
            EXPECT_EQ(reply.Value().data->ranking, 14);
        }
    }
}

// Besides plain mismatches this covers numbers that do not fit. 9223372036854775808 is one above
// the largest int64, 40000 is above the int16 limit of 32767, and 3000000000 is above the int32
// limit of 2147483647. They must be refused and not wrapped round or cut down.
TEST(BackMsg, WrongTypedValuesAreErrorsWithTheirPath) {
    const struct {
        const char* record;
        // Points to ErrorOf for one record type, so the loop can call it without knowing that
        // type.
        std::string (*error)(std::string_view);
        // An integer has to be written as one: 2.5 is refused, and so is 9.007199254740993e15,
        // although its value is whole. In the BackUrl row the null serverUrl is accepted, and the
        // error comes from status.
        const char* text;
        const char* expected;
    } cases[] = {
        {"Heart", &ErrorOf<BackMsg::Heart>, R"({"code":0,"data":{"type":1,"status":true}})",
         "data: expected array"},
        {"Heart", &ErrorOf<BackMsg::Heart>, R"({"code":0,"data":[{"type":1,"status":1}]})",
         "data[0].status: expected bool"},
        {"Honor", &ErrorOf<BackMsg::Honor>, R"({"code":0,"data":[{"week":19},{"week":"18"}]})",
         "data[1].week: expected int32"},
        {"Relogin", &ErrorOf<BackMsg::Relogin>, R"({"code":0,"data":"tok-9a41"})", "data: expected object"},
        {"Relogin", &ErrorOf<BackMsg::Relogin>, R"({"code":"0"})", "code: expected int32"},
        {"Buy", &ErrorOf<BackMsg::Buy>, R"({"code":0,"data":{"packageId":"40"}})",
         "data.packageId: expected int32"},
        {"CreateOrder", &ErrorOf<BackMsg::CreateOrder>,
         R"({"code":0,"data":{"orderId":9223372036854775808}})", "data.orderId: expected int64"},
        {"CreateOrder", &ErrorOf<BackMsg::CreateOrder>,
         R"({"code":0,"data":{"orderId":9.007199254740993e15}})", "data.orderId: expected int64"},
        {"CreateOrder", &ErrorOf<BackMsg::CreateOrder>, R"({"code":0,"data":{"orderId":"9007199254740993"}})",
         "data.orderId: expected int64"},
        {"GreenSign", &ErrorOf<BackMsg::GreenSign>, R"({"code":0,"data":{"piece":[1010,"2002"]}})",
         "data.piece[1]: expected int32"},
        {"EmailList", &ErrorOf<BackMsg::EmailList>,
         R"({"code":0,"data":{"email":[{"eid":31,"time":1714557600}]}})",
         "data.email[0].time: expected string"},
        {"OrderList", &ErrorOf<BackMsg::OrderList>, R"({"code":0,"data":{"tasks":[{"name":60012}]}})",
         "data.tasks[0].name: expected string"},
        {"WishInfo", &ErrorOf<BackMsg::WishInfo>, R"({"code":0,"data":{"free":1}})",
         "data.free: expected bool"},
        {"WishInfo", &ErrorOf<BackMsg::WishInfo>,
         R"({"code":0,"data":{"pieces":[{"id":4001,"isLock":"no"}]}})",
         "data.pieces[0].isLock: expected bool"},
        {"TurnTable", &ErrorOf<BackMsg::TurnTable>, R"({"code":0,"data":{"prizes":{"id":1}}})",
         "data.prizes: expected array"},
        {"LikeRankFind", &ErrorOf<BackMsg::LikeRankFind>,
         R"({"code":0,"data":{"info":{"picture":[{"zerezivID":40000}]}}})",
         "data.info.picture[0].zerezivID: expected int16"},
        {"LikeRank", &ErrorOf<BackMsg::LikeRank>, R"({"code":0,"data":{"ranks":[{"pid":1},[]]}})",
         "data.ranks[1]: expected object"},
        {"BarInfo", &ErrorOf<BackMsg::BarInfo>, R"({"code":0,"data":{"ornament":[{"status":2.5}]}})",
         "data.ornament[0].status: expected int32"},
        {"Income", &ErrorOf<BackMsg::Income>, R"({"code":0,"data":{"max":3000000000}})",
         "data.max: expected int32"},
        {"BackUrl", &ErrorOf<BackMsg::BackUrl>, R"({"serverUrl":null,"status":"0"})",
         "status: expected int32"},
    };
    for (const auto& c : cases) {
        // The whole message is compared, so changing the wording or the form of the path in the
        // JSON reader breaks these rows.
        EXPECT_EQ(c.error(c.text), c.expected) << c.record << " " << c.text;
    }
}

} // namespace
} // namespace zereziv
