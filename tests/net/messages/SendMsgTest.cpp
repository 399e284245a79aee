/*
 * Builds request bodies, serialises them with ToJson and compares the text with literals character
 * by character. Coat and Sofa supply filled item records whose expected text sits beside them in
 * kCoat and kSofa, and SlotOf wraps arrays of such items for a save request. The results meet in
 * one table of GoldenCase rows: the serialising happens while the table is being built, and the
 * loop at the end only compares strings. A record and its literal therefore have to change
 * together.
 */
#include "net/messages/SendMsgAccount.h"
#include "net/messages/SendMsgCafe.h"
#include "net/messages/SendMsgRewards.h"
#include "net/messages/SendMsgShop.h"
#include "net/messages/SendMsgSocial.h"

#include "engine/io/json/Json.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zereziv {
namespace {

using engine::json::ToJson;
using engine::json::ToJsonValue;

// Leaves layerIndex02, isNew, productPrice and tagValue unset on purpose of coverage: kCoat
// expects each of them as 0, so the rows using this item also check the record's defaults and that
// zero fields are still written.
BodyJsonObject Coat() {
    BodyJsonObject item;
    item.zerezivID = 1010;
    item.BigEquipTypeID = BigEquipTypeID::WaiTao;
    item.isShowStore = 1;
    item.layerIndex01 = 60;
    item.SmallEquipType = 4;
    item.isUnlock = 1;
    item.tag = 10014;
    item.colorId = 7;
    return item;
}

// The enum is expected as its number, so WaiTao appears as 10. Adjacent raw literals are joined
// with nothing between them, which is why each piece that is continued ends in its own comma.
constexpr const char* kCoat =
    R"({"zerezivID":1010,"BigEquipTypeID":10,"isShowStore":1,"layerIndex01":60,)"
    R"("layerIndex02":0,"SmallEquipType":4,"isNew":0,"isUnlock":1,"productPrice":0,)"
    R"("tag":10014,"tagValue":0,"colorId":7})";

// The fractions 0.75 and -120.5 are exact in binary, so widening the float to double adds no stray
// digits to the text. A value such as 0.1F could print as 0.10000000149011612 instead.
RoomJsonObject Sofa() {
    RoomJsonObject item;
    item.zerezivId = 301;
    item.categoryId = RoomEquipTypeID::JiaJu;
    item.myScale = 0.75F;
    item.isShow = 1;
    item.layerIndex = 4;
    item.xPos = -120.5F;
    item.yPos = 33.0F;
    item.FlipDir = 1;
    item.repeatLimit = 5;
    return item;
}

// The whole-number float 33.0F is expected as 33, without a decimal part. The unset name and ratio
// must still appear, as an empty string and 0.
constexpr const char* kSofa =
    R"({"zerezivId":301,"categoryId":15,"name":"","myScale":0.75,"isShow":1,)"
    R"("layerIndex":4,"xPos":-120.5,"yPos":33,"ratio":0,"FlipDir":1,"repeatLimit":5})";

// Takes the array by value and moves it into the slot. The ordered JSON type keeps keys in
// insertion order, where plain nlohmann::json would sort them and break the comparison. The empty
// optional in param2 and the null param3 are both expected as null, not left out. Designated
// initialisers cannot be forwarded through make_shared, so a temporary Data is built first.
std::shared_ptr<SendMsg::Save::Data> SlotOf(nlohmann::ordered_json items) {
    return std::make_shared<SendMsg::Save::Data>(
        SendMsg::Save::Data{.param1 = std::move(items), .param2 = std::nullopt, .param3 = nullptr});
}

// The two texts are owned strings because they come from temporaries that end with the table's
// initialiser; record can stay a pointer since it is given string literals.
struct GoldenCase {
    const char* record;
    std::string written;
    std::string expected;
};

// Comparing text rather than parsed JSON makes key order, spacing, number format and the
// difference between null and an absent key part of the check. Adding, renaming or reordering a
// serialised field means updating its row here.
TEST(SendMsg, EveryRequestBodyIsWrittenWithItsKeysInOrder) {
    // These copies let the rows below join pieces with +, which needs a std::string on one side;
    // two character pointers cannot be added.
    const std::string coat = kCoat;
    const std::string sofa = kSofa;
    // Bind without type and Like without ticket check that omitted members are written as 0.
    // Requests without fields must give {} and not null. The order id 9007199254740993 is 2^53 +
    // 1, which a double would round to 9007199254740992, so it shows that ids stay integers all
    // the way; 9223372036854775807 is the largest signed 64-bit value. Buy carries its packageId
    // as text, hence the quotes around 40.
    const GoldenCase cases[] = {
        // Account and session.
        {"Heart", ToJson(SendMsg::Heart{}), "{}"},
        {"Login (new guest)",
         ToJson(SendMsg::Login{
             .country = "Unknown", .pid = 0, .platform = "android", .channel = "Foreign_Google_Android"}),
         R"({"country":"Unknown","pid":0,"platform":"android","channel":"Foreign_Google_Android"})"},
        {"Login", ToJson(SendMsg::Login{.country = "France", .pid = 100234, .platform = "", .channel = ""}),
         R"({"country":"France","pid":100234,"platform":"","channel":""})"},
        {"Bind", ToJson(SendMsg::Bind{.account = "fb-1029384756"}),
         R"({"account":"fb-1029384756","type":0})"},
        {"ModifyName", ToJson(SendMsg::ModifyName{.name = "Mia \"Rose\""}), R"({"name":"Mia \"Rose\""})"},
        {"ModiftAvatar", ToJson(SendMsg::ModiftAvatar{.avatar = "head_7"}), R"({"avatar":"head_7"})"},
        {"ModifyCountry", ToJson(SendMsg::ModifyCountry{.country = "Brazil"}), R"({"country":"Brazil"})"},
        {"Guide", ToJson(SendMsg::Guide{}), "{}"},
        {"Feedback", ToJson(SendMsg::Feedback{.content = "More cats, s'il vous plaît!"}),
         R"({"content":"More cats, s'il vous plaît!"})"},
        {"Relogin", ToJson(SendMsg::Relogin{.pid = 100234}), R"({"pid":100234})"},
        {"Logout", ToJson(SendMsg::Logout{}), "{}"},
        {"GetUrlObj", ToJson(SendMsg::GetUrlObj{.appId = "zz.dressup"}), R"({"appId":"zz.dressup"})"},
        // Save slots, shop and purchases.
        {"Save (outfit)",
         ToJson(SendMsg::Save{.type = 0, .id = 2, .data = SlotOf(ToJsonValue(std::vector{Coat()}))}),
         R"({"type":0,"id":2,"data":{"param1":[)" + coat + R"(],"param2":null,"param3":null}})"},
        {"Save (room)",
         ToJson(SendMsg::Save{
             .type = 1, .id = 1, .data = SlotOf(ToJsonValue(std::vector{Sofa(), RoomJsonObject{}}))}),
         R"({"type":1,"id":1,"data":{"param1":[)" + sofa +
             R"(,{"zerezivId":0,"categoryId":0,"name":"","myScale":0,"isShow":0,"layerIndex":0,"xPos":0,)"
             R"("yPos":0,"ratio":0,"FlipDir":0,"repeatLimit":0}],"param2":null,"param3":null}})"},
        {"Save (unset data)", ToJson(SendMsg::Save{.type = 0, .id = 3, .data = nullptr}),
         R"({"type":0,"id":3,"data":null})"},
        {"UnlockGrid", ToJson(SendMsg::UnlockGrid{.type = 1, .id = 4}), R"({"type":1,"id":4})"},
        {"UnlockItem", ToJson(SendMsg::UnlockItem{.zerezivId = 2002}), R"({"zerezivId":2002})"},
        {"Buy", ToJson(SendMsg::Buy{.packageId = "40"}), R"({"packageId":"40"})"},
        {"WishSuit", ToJson(SendMsg::WishSuit{}), "{}"},
        {"CreateOrder", ToJson(SendMsg::CreateOrder{.id = 4, .type = 1}), R"({"id":4,"type":1})"},
        {"Notify",
         ToJson(
             SendMsg::Notify{.transactId = "GPA.3312-5467-0081-99321", .orderId = 9007199254740993, .id = 4}),
         R"({"transactId":"GPA.3312-5467-0081-99321","orderId":9007199254740993,"id":4})"},
        {"Notify (largest order id)",
         ToJson(SendMsg::Notify{.transactId = "", .orderId = 9223372036854775807, .id = 0}),
         R"({"transactId":"","orderId":9223372036854775807,"id":0})"},
        {"Subscribe", ToJson(SendMsg::Subscribe{.subscribe = 1}), R"({"subscribe":1})"},
        {"Exchange", ToJson(SendMsg::Exchange{.type = 2}), R"({"type":2})"},
        {"WatchAd", ToJson(SendMsg::WatchAd{.type = 1}), R"({"type":1})"},
        // Rewards and timed features.
        {"Sign", ToJson(SendMsg::Sign{.type = 1}), R"({"type":1})"},
        {"GreenSign", ToJson(SendMsg::GreenSign{}), "{}"},
        {"EmailList", ToJson(SendMsg::EmailList{}), "{}"},
        {"EmailReward", ToJson(SendMsg::EmailReward{.eid = 31}), R"({"eid":31})"},
        {"QuickGet", ToJson(SendMsg::QuickGet{}), "{}"},
        {"QuickDel", ToJson(SendMsg::QuickDel{}), "{}"},
        {"OrderList", ToJson(SendMsg::OrderList{}), "{}"},
        {"OrderReward", ToJson(SendMsg::OrderReward{.id = 7}), R"({"id":7})"},
        {"TaskUpdate", ToJson(SendMsg::TaskUpdate{}), "{}"},
        {"List", ToJson(SendMsg::List{}), "{}"},
        {"ListReward", ToJson(SendMsg::ListReward{.id = 3, .type = 1}), R"({"id":3,"type":1})"},
        {"WishInfo", ToJson(SendMsg::WishInfo{}), "{}"},
        {"Wish", ToJson(SendMsg::Wish{}), "{}"},
        {"TurnTable", ToJson(SendMsg::TurnTable{}), "{}"},
        {"DrawWheels", ToJson(SendMsg::DrawWheels{}), "{}"},
        // Upload, likes and rankings.
        {"UpPicture", ToJson(SendMsg::UpPicture{.data = ToJsonValue(std::vector{Coat()})}),
         R"({"data":[)" + coat + "]}"},
        {"Like", ToJson(SendMsg::Like{.otherId = 100777, .ticket = 3}), R"({"otherId":100777,"ticket":3})"},
        {"Like (from a ranking row)", ToJson(SendMsg::Like{.otherId = 100777}),
         R"({"otherId":100777,"ticket":0})"},
        {"LikeRank", ToJson(SendMsg::LikeRank{.page = 2}), R"({"page":2})"},
        {"LikeRankFind", ToJson(SendMsg::LikeRankFind{.otherId = 100234}), R"({"otherId":100234})"},
        {"OneRank", ToJson(SendMsg::OneRank{.ranking = 15}), R"({"ranking":15})"},
        {"Honor", ToJson(SendMsg::Honor{}), "{}"},
        // Cat cafe.
        {"BarInfo", ToJson(SendMsg::BarInfo{}), "{}"},
        {"Income", ToJson(SendMsg::Income{}), "{}"},
        {"GetIncome", ToJson(SendMsg::GetIncome{.type = 1}), R"({"type":1})"},
        {"Food", ToJson(SendMsg::Food{.foodId = 5, .makeTime = 30, .endTime = 1700000030}),
         R"({"foodId":5,"makeTime":30,"endTime":1700000030})"},
        {"Unlock", ToJson(SendMsg::Unlock{.type = 1, .id = 6}), R"({"type":1,"id":6})"},
        {"Use", ToJson(SendMsg::Use{.id = 102}), R"({"id":102})"},
        {"ExchangeCatCoin", ToJson(SendMsg::ExchangeCatCoin{}), "{}"},
        {"DiamondExchangeCatCoin", ToJson(SendMsg::DiamondExchangeCatCoin{}), "{}"},
        {"OrderFood", ToJson(SendMsg::OrderFood{.tableType = 2, .foodId = 5}),
         R"({"tableType":2,"foodId":5})"},
        {"PayFood", ToJson(SendMsg::PayFood{.tableType = 2, .foodId = 5}), R"({"tableType":2,"foodId":5})"},
        {"FoodEarning", ToJson(SendMsg::FoodEarning{.tableType = 2}), R"({"tableType":2})"},
        {"Ad", ToJson(SendMsg::Ad{.type = 1}), R"({"type":1})"},
    };
    // One loop checks all rows, so a failure's source position does not tell which request broke;
    // the streamed record name does.
    for (const GoldenCase& c : cases) {
        // A non-fatal check, so one mismatch does not hide those in later rows.
        EXPECT_EQ(c.written, c.expected) << c.record;
    }
}

} // namespace
} // namespace zereziv
