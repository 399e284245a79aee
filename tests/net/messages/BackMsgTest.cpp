#include "net/messages/BackMsgAccount.h"
#include "net/messages/BackMsgCafe.h"
#include "net/messages/BackMsgRewards.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/BackMsgSocial.h"

#include "engine/io/json/Json.h"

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
    const auto reply = FromJson<T>(text);
    return reply ? engine::json::ToJson(reply.Value()) : "error: " + reply.Error();
}

template <class T> std::string ErrorOf(std::string_view text) {
    const auto reply = FromJson<T>(text);
    return reply ? "read" : reply.Error();
}

struct ReplyCase {
    const char* record;
    std::string (*reread)(std::string_view);
    const char* text;
};

constexpr const char* kRank =
    R"({"pid":100777,"name":"Lena","country":"Germany","avatar":"head_2","box":"","good":88,"picture":[)"
    R"({"zerezivID":1010,"BigEquipTypeID":10,"isShowStore":1,"layerIndex01":60,"layerIndex02":0,)"
    R"("SmallEquipType":4,"isNew":0,"isUnlock":1,"productPrice":0,"tag":10014,"tagValue":0,"colorId":7}]})";

TEST(BackMsg, EveryReplyReadsItsTypicalSuccessBody) {
    const std::string rank = kRank;
    const std::string likeRank =
        R"({"code":0,"data":{"ranks":[)" + rank + R"(,{"pid":100778,"name":"Ana","country":"Spain",)" +
        R"("avatar":"head_1","box":"frame_2","good":61,"picture":[]}],"owen":0,"maxPage":5,"page":1}})";
    const std::string likeRankFind = R"({"code":0,"data":{"info":)" + rank + R"(,"ranking":14}})";
    const std::string oneRank = R"({"code":0,"data":{"info":)" + rank + R"(,"ranking":1}})";
    const ReplyCase cases[] = {
        // Account and session.
        {"Relogin", &Reread<BackMsg::Relogin>, R"({"code":0,"data":{"token":"tok-9a41"}})"},
        {"Bind", &Reread<BackMsg::Bind>, R"({"code":0,"data":{"relogin":true,"pid":100412}})"},
        {"ModifyName", &Reread<BackMsg::ModifyName>, R"({"code":0,"data":{"name":"Mia Rose","gold":4900}})"},
        {"ModifyAvatar", &Reread<BackMsg::ModifyAvatar>, R"({"code":0,"data":{"avatar":"head_7"}})"},
        {"ModifyCountry", &Reread<BackMsg::ModifyCountry>, R"({"code":0,"data":{"country":"Brazil"}})"},
        {"Heart", &Reread<BackMsg::Heart>,
         R"({"code":0,"data":[{"type":1,"status":true},{"type":2,"status":false},{"type":3,"status":true},)"
         R"({"type":4,"status":false}]})"},
        {"Logout", &Reread<BackMsg::Logout>, R"({"code":0})"},
        {"Feedback", &Reread<BackMsg::Feedback>, R"({"code":0})"},
        {"Guide", &Reread<BackMsg::Guide>, R"({"code":0})"},
        {"BackUrl", &Reread<BackMsg::BackUrl>,
         R"({"serverUrl":"https://game.example.net/game/","status":0})"},
        // Save slots, shop and purchases.
        {"Save", &Reread<BackMsg::Save>, R"({"code":0,"data":{"type":1,"id":2}})"},
        {"UnlockGrid", &Reread<BackMsg::UnlockGrid>,
         R"({"code":0,"data":{"type":0,"id":4,"gold":3000,"diamond":95}})"},
        {"UnlockItem", &Reread<BackMsg::UnlockItem>,
         R"({"code":0,"data":{"id":2002,"gold":5100,"diamond":120}})"},
        {"Buy", &Reread<BackMsg::Buy>, R"({"code":0,"data":{"packageId":40,"diamond":20,"gold":5400}})"},
        {"WishSuit", &Reread<BackMsg::WishSuit>,
         R"({"code":0,"data":{"shop":[{"suit":12,"discount":80,"pieceCount":3},)"
         R"({"suit":40,"discount":50,"pieceCount":6}]}})"},
        {"Exchange", &Reread<BackMsg::Exchange>,
         R"({"code":0,"data":{"gold":7400,"diamond":100,"type":2,"ticket":3}})"},
        {"CreateOrder", &Reread<BackMsg::CreateOrder>,
         R"({"code":0,"data":{"orderId":9007199254740993,"id":4}})"},
        {"Notify", &Reread<BackMsg::Notify>,
         R"({"code":0,"data":{"id":4,"diamond":420,"ticket":10,"recharge":1,"suitId":61}})"},
        {"Subscribe", &Reread<BackMsg::Subscribe>,
         R"({"code":0,"data":{"subscribe":1,"suitId":77,"type":0}})"},
        {"WatchAd", &Reread<BackMsg::WatchAd>,
         R"({"code":0,"data":{"gold":5600,"count":4,"lookAdCount":2,"ticket":9}})"},
        // Rewards and timed features.
        {"Sign", &Reread<BackMsg::Sign>,
         R"({"code":0,"data":{"signTime":86400,"sign":4,"rewardType":2,"rewardData":1010}})"},
        {"GreenSign", &Reread<BackMsg::GreenSign>,
         R"({"code":0,"data":{"firstSign":3,"piece":[1010,2002],"suit":0}})"},
        {"EmailList", &Reread<BackMsg::EmailList>,
         R"({"code":0,"data":{"email":[{"eid":31,"title":"Welcome","content":"A gift for you","status":0,)"
         R"("reward":"0*50;1*1000","time":"2024-05-01 10:00"},{"eid":30,"title":"Sorry","content":"",)"
         R"("status":1,"reward":"2*1","time":"2024-04-28 09:30"}]}})"},
        {"EmailReward", &Reread<BackMsg::EmailReward>,
         R"({"code":0,"data":{"eid":31,"gold":6400,"diamond":170,"ticket":8}})"},
        {"QuickGet", &Reread<BackMsg::QuickGet>,
         R"({"code":0,"data":{"gold":6400,"diamond":170,"ticket":8}})"},
        {"QuickDel", &Reread<BackMsg::QuickDel>, R"({"code":0})"},
        {"OrderList", &Reread<BackMsg::OrderList>,
         R"({"code":0,"data":{"tasks":[{"id":7,"name":"60012","eventTarget":-1,"presentCount":0,)"
         R"("targetValue":1,"reward":"0*20","status":1},{"id":8,"name":"60013","eventTarget":9,)"
         R"("presentCount":1,"targetValue":3,"reward":"1*300","status":0}]}})"},
        {"OrderReward", &Reread<BackMsg::OrderReward>,
         R"({"code":0,"data":{"reward":[{"itemType":0,"param":140}],"id":7}})"},
        {"List", &Reread<BackMsg::List>,
         R"({"code":0,"data":{"orders":[{"id":3,"title":"61003","desc":"61103","reward":"1*500;2*1",)"
         R"("time":3600,"status":0}]}})"},
        {"ListReward", &Reread<BackMsg::ListReward>,
         R"({"code":0,"data":{"reward":[{"itemType":1,"param":5900},{"itemType":2,"param":9}],"id":3}})"},
        {"WishInfo", &Reread<BackMsg::WishInfo>,
         R"({"code":0,"data":{"free":true,"suit":40,"count":2,"interval":0,"adLimit":3,"lookCount":1,)"
         R"("pieces":[{"id":4001,"isLock":false},{"id":4002,"isLock":true}]}})"},
        {"Wish", &Reread<BackMsg::Wish>,
         R"({"code":0,"data":{"type":3,"param":4002,"free":false,"interval":28800,"adLimit":3,"lookCount":2}})"},
        {"TurnTable", &Reread<BackMsg::TurnTable>,
         R"({"code":0,"data":{"free":true,"adLimit":5,"lookCount":0,"interval":0,"prizes":[)"
         R"({"id":1,"icon":"diamond_3","count":30},{"id":2,"icon":"gold_2","count":500}]}})"},
        {"DrawWheels", &Reread<BackMsg::DrawWheels>,
         R"({"code":0,"data":{"type":1,"id":2,"param":500,"icon":"gold_2","free":false,"adLimit":5,)"
         R"("lookCount":1,"interval":14400,"itemId":1}})"},
        // Upload, likes and rankings.
        {"UpPicture", &Reread<BackMsg::UpPicture>, R"({"code":0,"data":{"count":2}})"},
        {"Like", &Reread<BackMsg::Like>, R"({"code":0,"data":{"ticket":7,"like":4,"otherId":100777}})"},
        {"LikeRank", &Reread<BackMsg::LikeRank>, likeRank.c_str()},
        {"LikeRankFind", &Reread<BackMsg::LikeRankFind>, likeRankFind.c_str()},
        {"OneRank", &Reread<BackMsg::OneRank>, oneRank.c_str()},
        {"Honor", &Reread<BackMsg::Honor>,
         R"({"code":0,"data":[{"week":19,"info":[{"pid":100777,"name":"Lena","country":"Germany",)"
         R"("avatar":"head_2","box":"","good":88}]},{"week":18,"info":[]}]})"},
        // Cat cafe.
        {"BarInfo", &Reread<BackMsg::BarInfo>,
         R"({"code":0,"data":{"diamond":120,"money":3400,"star":12,"income":45,"food":[1,2,5],)"
         R"("consumer":[1,3],"ornament":[{"type":0,"id":101,"status":2},{"type":0,"id":102,"status":1}],)"
         R"("tableEarning":[{"tableType":1,"foods":3}],"guide":1}})"},
        {"Income", &Reread<BackMsg::Income>, R"({"code":0,"data":{"money":260,"max":1200}})"},
        {"GetIncome", &Reread<BackMsg::GetIncome>, R"({"code":0,"data":{"money":3660}})"},
        {"Unlock", &Reread<BackMsg::Unlock>,
         R"({"code":0,"data":{"money":2900,"star":13,"type":1,"id":6,"consumer":4}})"},
        {"Use", &Reread<BackMsg::Use>, R"({"code":0,"data":{"id":102}})"},
        {"ExchangeCatCoin", &Reread<BackMsg::ExchangeCatCoin>,
         R"({"code":0,"data":{"type":1,"diamond":10,"money":1000}})"},
        {"DiamondExchangeCatCoin", &Reread<BackMsg::DiamondExchangeCatCoin>,
         R"({"code":0,"data":{"diamond":110,"money":4400}})"},
        {"OrderFood", &Reread<BackMsg::OrderFood>, R"({"code":0,"data":{"tableType":2,"foodId":5}})"},
        {"FoodEarning", &Reread<BackMsg::FoodEarning>,
         R"({"code":0,"data":{"tableType":2,"money":4460,"addMoney":60}})"},
        {"Ad", &Reread<BackMsg::Ad>, R"({"code":0})"},
        {"Food", &Reread<BackMsg::Food>, R"({"code":0,"data":{"money":4460}})"},
        {"PayFood", &Reread<BackMsg::PayFood>, R"({"code":0,"data":{"tableType":2}})"},
    };
    for (const ReplyCase& c : cases) {
        EXPECT_EQ(c.reread(c.text), c.text) << c.record;
    }
}

// What a listener sees of a refusal: the code, and whether any data came with it.
struct Refusal {
    std::string error;
    std::int32_t code = 0;
    bool hasData = false;
};

template <class T> Refusal RefusalOf(std::string_view text) {
    const auto reply = FromJson<T>(text);
    if (!reply) {
        return {reply.Error()};
    }
    const T& value = reply.Value();
    if constexpr (requires { value.data.empty(); }) {
        return {"", value.code, !value.data.empty()};
    } else {
        return {"", value.code, value.data != nullptr};
    }
}

TEST(BackMsg, ARefusalCarriesOnlyItsCode) {
    using Reader = Refusal (*)(std::string_view);
    const struct {
        const char* record;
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
    const struct {
        const char* text;
        std::int32_t code;
    } refusals[] = {
        {R"({"code":100})", 100},
        {R"({"code":998,"data":null})", 998},
    };
    for (const auto& record : records) {
        for (const auto& refusal : refusals) {
            const Refusal seen = record.read(refusal.text);
            EXPECT_EQ(seen.error, "") << record.record << " " << refusal.text;
            EXPECT_EQ(seen.code, refusal.code) << record.record << " " << refusal.text;
            EXPECT_FALSE(seen.hasData) << record.record << " " << refusal.text;
        }
    }
}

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
    EXPECT_EQ(weeks[0].info[0].country, "");
    EXPECT_EQ(weeks[0].info[1].country, "Spain");
    EXPECT_EQ(weeks[0].info[1].good, 61);
    EXPECT_EQ(weeks[1].week, 18);
    EXPECT_TRUE(weeks[1].info.empty());

    const auto quiet = FromJson<BackMsg::Heart>(R"({"code":0,"data":[]})");
    ASSERT_TRUE(quiet) << quiet.Error();
    EXPECT_TRUE(quiet.Value().data.empty());
}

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
        EXPECT_EQ(reply.Value().data->id, 4) << c.text;
    }
}

TEST(BackMsg, MissingKeysKeepTheirZeroValues) {
    const auto notify = FromJson<BackMsg::Notify>(R"({"code":0,"data":{"id":4,"diamond":420}})");
    ASSERT_TRUE(notify) << notify.Error();
    ASSERT_NE(notify.Value().data, nullptr);
    EXPECT_EQ(notify.Value().data->id, 4);
    EXPECT_EQ(notify.Value().data->diamond, 420);
    EXPECT_EQ(notify.Value().data->ticket, 0);
    EXPECT_EQ(notify.Value().data->recharge, 0);
    EXPECT_EQ(notify.Value().data->suitId, 0);

    const auto wheel = FromJson<BackMsg::DrawWheels>(R"({"data":{"itemId":1,"param":500}})");
    ASSERT_TRUE(wheel) << wheel.Error();
    EXPECT_EQ(wheel.Value().code, 0);
    ASSERT_NE(wheel.Value().data, nullptr);
    EXPECT_EQ(wheel.Value().data->itemId, 1);
    EXPECT_EQ(wheel.Value().data->param, 500);
    EXPECT_EQ(wheel.Value().data->icon, "");
    EXPECT_FALSE(wheel.Value().data->free);

    const auto cafe = FromJson<BackMsg::BarInfo>(R"({"code":0,"data":{"money":3400,"food":null}})");
    ASSERT_TRUE(cafe) << cafe.Error();
    ASSERT_NE(cafe.Value().data, nullptr);
    EXPECT_EQ(cafe.Value().data->money, 3400);
    EXPECT_TRUE(cafe.Value().data->food.empty());
    EXPECT_TRUE(cafe.Value().data->ornament.empty());
    EXPECT_EQ(cafe.Value().data->guide, 0);

    const auto url = FromJson<BackMsg::BackUrl>(R"({"status":3})");
    ASSERT_TRUE(url) << url.Error();
    EXPECT_EQ(url.Value().status, 3);
    EXPECT_EQ(url.Value().serverUrl, "");
}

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
        ASSERT_EQ(reply.Value().data->info != nullptr, c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(reply.Value().data->info->pid, 100777);
            EXPECT_EQ(reply.Value().data->info->good, 88);
            EXPECT_TRUE(reply.Value().data->info->picture.empty());
            EXPECT_EQ(reply.Value().data->ranking, 14);
        }
    }
}

TEST(BackMsg, WrongTypedValuesAreErrorsWithTheirPath) {
    const struct {
        const char* record;
        std::string (*error)(std::string_view);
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
        EXPECT_EQ(c.error(c.text), c.expected) << c.record << " " << c.text;
    }
}

} // namespace
} // namespace zereziv
