/*
 * Holds sample server replies that the message tests share. kAccount is a full login reply for the
 * login tests, and ForEachGoldenReply passes a typical body for each of the other reply records to
 * a visitor, together with the record's type and name. The tests write those bodies out again and
 * compare the text exactly, so they must be compact, complete and in the record's own key order.
 * kAccount is under no such rule: it is spread over lines and leaves some keys out so that
 * defaults can be checked.
 */
#pragma once

#include "net/messages/BackMsgAccount.h"
#include "net/messages/BackMsgCafe.h"
#include "net/messages/BackMsgLogin.h"
#include "net/messages/BackMsgRewards.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/BackMsgSocial.h"

#include <string>
#include <string_view>

namespace zereziv::testing {

// A whole account: outfit slot 1 never saved, slot 2 holding an outfit; room slot 1 holding two objects.
inline constexpr const char* kAccount = R"({
  "code": 0,
  "data": {
    "name": "Mia", "avatar": "head_3", "token": "tok-81f2", "box": "", "country": "France",
    "diamond": 120, "gold": 5400, "guide": 1, "pid": 100234, "piece": "1001#1010#2002",
    "role": [
      {"data": null, "id": 1},
      {"data": {"param1": [
          {"zerezivID": 1010, "BigEquipTypeID": 10, "isShowStore": 1, "layerIndex01": 60, "layerIndex02": 0,
           "SmallEquipType": 4, "isNew": 0, "isUnlock": 1, "productPrice": 0, "tag": 10014, "tagValue": 0,
           "colorId": 7},
          {"zerezivID": 2002, "BigEquipTypeID": 2, "SmallEquipType": 1, "colorId": 18}
        ], "param2": null, "param3": null}, "id": 2}
    ],
    "room": [
      {"data": {"param1": [
          {"zerezivId": 301, "categoryId": 15, "name": "", "myScale": 0.75, "isShow": 1, "layerIndex": 4,
           "xPos": -120.5, "yPos": 33, "ratio": 0, "FlipDir": 1, "repeatLimit": 5},
          {"zerezivId": 900, "categoryId": 100, "myScale": 1, "ratio": 2}
        ], "param2": [], "param3": null}, "id": 1},
      {"data": null, "id": 2}
    ],
    "sign": 3, "signTime": 5400, "suit": "12#40", "notice": "", "modifyName": 1, "ticket": 8,
    "recharge": 0, "likeCount": 5, "upCount": 3, "subscribe": 0, "lookCount": 10, "lookAdCount": 2,
    "firstSign": 0, "bind": true, "skipAd": 0, "wish": true
  }
})";

// One ranked player, placed unchanged into three of the bodies below. It lists the keys of its
// picture entry in full, because a key left out here would come back with its default when
// written, and the texts would differ.
inline constexpr const char* kRank =
    R"({"pid":100777,"name":"Lena","country":"Germany","avatar":"head_2","box":"","good":88,"picture":[)"
    R"({"zerezivID":1010,"BigEquipTypeID":10,"isShowStore":1,"layerIndex01":60,"layerIndex02":0,)"
    R"("SmallEquipType":4,"isNew":0,"isUnlock":1,"productPrice":0,"tag":10014,"tagValue":0,"colorId":7}]})";

// The typical success body of every reply record the game reads, as the server writes it, each handed to
// visit.operator()<Record>(name, text).
template <class Visit> void ForEachGoldenReply(Visit&& visit) {
    // Held as a std::string so that + can join it with the literals around it; two string literals
    // or char pointers cannot be added.
    const std::string rank = kRank;
    // Two players in one list, the first with a picture entry and the second with an empty list.
    // An empty list must be written back as [] and not dropped.
    const std::string likeRank =
        R"({"code":0,"data":{"ranks":[)" + rank + R"(,{"pid":100778,"name":"Ana","country":"Spain",)" +
        R"("avatar":"head_1","box":"frame_2","good":61,"picture":[]}],"owen":0,"maxPage":5,"page":1}})";
    // The player sits under info as a single object here, not in a list as in the ranking above.
    // The search that finds nobody is covered by a separate test, not by this body.
    const std::string likeRankFind = R"({"code":0,"data":{"info":)" + rank + R"(,"ranking":14}})";
    // Has the same shape as the body before it but is read into a different record, so a change to
    // one of the two records does not carry over to the other.
    const std::string oneRank = R"({"code":0,"data":{"info":)" + rank + R"(,"ranking":1}})";
    // Account and session.
    visit.template operator()<BackMsg::Relogin>("Relogin",
        R"({"code":0,"data":{"token":"tok-9a41"}})");
    // The word template is required in these calls because the type of visit depends on a template
    // parameter. Without it the compiler would take the < after operator() as a comparison.
    visit.template operator()<BackMsg::Bind>("Bind",
        R"({"code":0,"data":{"relogin":true,"pid":100412}})");
    visit.template operator()<BackMsg::ModifyName>("ModifyName",
        R"({"code":0,"data":{"name":"Mia Rose","gold":4900}})");
    visit.template operator()<BackMsg::ModifyAvatar>("ModifyAvatar",
        R"({"code":0,"data":{"avatar":"head_7"}})");
    visit.template operator()<BackMsg::ModifyCountry>("ModifyCountry",
        R"({"code":0,"data":{"country":"Brazil"}})");
    // An array directly under data. All four entries write out their status, false included,
    // because a missing one would be written back as false and change the text.
    visit.template operator()<BackMsg::Heart>("Heart",
        R"({"code":0,"data":[{"type":1,"status":true},{"type":2,"status":false},{"type":3,"status":true},)"
        R"({"type":4,"status":false}]})");
    // A reply that consists of its code alone. The record must not write a data key either, or the
    // text would come back longer than it went in.
    visit.template operator()<BackMsg::Logout>("Logout",
        R"({"code":0})");
    visit.template operator()<BackMsg::Feedback>("Feedback",
        R"({"code":0})");
    visit.template operator()<BackMsg::Guide>("Guide",
        R"({"code":0})");
    // The one body here without a code. It is therefore also absent from the refusal table in the
    // tests, which reads a code from each record.
    visit.template operator()<BackMsg::BackUrl>("BackUrl",
        R"({"serverUrl":"https://game.example.net/game/","status":0})");
    // Save slots, shop and purchases.
    visit.template operator()<BackMsg::Save>("Save",
        R"({"code":0,"data":{"type":1,"id":2}})");
    visit.template operator()<BackMsg::UnlockGrid>("UnlockGrid",
        R"({"code":0,"data":{"type":0,"id":4,"gold":3000,"diamond":95}})");
    visit.template operator()<BackMsg::UnlockItem>("UnlockItem",
        R"({"code":0,"data":{"id":2002,"gold":5100,"diamond":120}})");
    visit.template operator()<BackMsg::Buy>("Buy",
        R"({"code":0,"data":{"packageId":40,"diamond":20,"gold":5400}})");
    // Two entries and not one, so that the order of the list and the separator between its entries
    // are checked as well.
    visit.template operator()<BackMsg::WishSuit>("WishSuit",
        R"({"code":0,"data":{"shop":[{"suit":12,"discount":80,"pieceCount":3},)"
        R"({"suit":40,"discount":50,"pieceCount":6}]}})");
    visit.template operator()<BackMsg::Exchange>("Exchange",
        R"({"code":0,"data":{"gold":7400,"diamond":100,"type":2,"ticket":3}})");
    // This orderId is the first whole number that a double cannot hold, 2 to the power of 53 plus
    // 1. Reading it through a double would change its last digit and fail the comparison.
    visit.template operator()<BackMsg::CreateOrder>("CreateOrder",
        R"({"code":0,"data":{"orderId":9007199254740993,"id":4}})");
    visit.template operator()<BackMsg::Notify>("Notify",
        R"({"code":0,"data":{"id":4,"diamond":420,"ticket":10,"recharge":1,"suitId":61}})");
    visit.template operator()<BackMsg::Subscribe>("Subscribe",
        R"({"code":0,"data":{"subscribe":1,"suitId":77,"type":0}})");
    visit.template operator()<BackMsg::WatchAd>("WatchAd",
        R"({"code":0,"data":{"gold":5600,"count":4,"lookAdCount":2,"ticket":9}})");
    // Rewards and timed features.
    visit.template operator()<BackMsg::Sign>("Sign",
        R"({"code":0,"data":{"signTime":86400,"sign":4,"rewardType":2,"rewardData":1010}})");
    // Here piece is an array of numbers, while the login account holds its piece as one text
    // joined with #. The two need different member types despite the shared name.
    visit.template operator()<BackMsg::GreenSign>("GreenSign",
        R"({"code":0,"data":{"firstSign":3,"piece":[1010,2002],"suit":0}})");
    // The reward is a single text, with ; between its parts and * inside them, and is kept as it
    // came. The time is a text too, and a number in its place is an error. The second mail has an
    // empty content, which must be written back as "" and not left out.
    visit.template operator()<BackMsg::EmailList>("EmailList",
        R"({"code":0,"data":{"email":[{"eid":31,"title":"Welcome","content":"A gift for you","status":0,)"
        R"("reward":"0*50;1*1000","time":"2024-05-01 10:00"},{"eid":30,"title":"Sorry","content":"",)"
        R"("status":1,"reward":"2*1","time":"2024-04-28 09:30"}]}})");
    visit.template operator()<BackMsg::EmailReward>("EmailReward",
        R"({"code":0,"data":{"eid":31,"gold":6400,"diamond":170,"ticket":8}})");
    visit.template operator()<BackMsg::QuickGet>("QuickGet",
        R"({"code":0,"data":{"gold":6400,"diamond":170,"ticket":8}})");
    visit.template operator()<BackMsg::QuickDel>("QuickDel",
        R"({"code":0})");
    // Names such as "60012" look like numbers but are quoted, so they have to stay text when
    // written back. The eventTarget of -1 needs a signed member.
    visit.template operator()<BackMsg::OrderList>("OrderList",
        R"({"code":0,"data":{"tasks":[{"id":7,"name":"60012","eventTarget":-1,"presentCount":0,)"
        R"("targetValue":1,"reward":"0*20","status":1},{"id":8,"name":"60013","eventTarget":9,)"
        R"("presentCount":1,"targetValue":3,"reward":"1*300","status":0}]}})");
    // This reward is a list of objects, unlike the reward text of the tasks in the body before it,
    // so the two cannot share a member type.
    visit.template operator()<BackMsg::OrderReward>("OrderReward",
        R"({"code":0,"data":{"reward":[{"itemType":0,"param":140}],"id":7}})");
    // The time is a number here, whereas the mails above carry theirs as text. Both title and desc
    // are quoted digits.
    visit.template operator()<BackMsg::List>("List",
        R"({"code":0,"data":{"orders":[{"id":3,"title":"61003","desc":"61103","reward":"1*500;2*1",)"
        R"("time":3600,"status":0}]}})");
    visit.template operator()<BackMsg::ListReward>("ListReward",
        R"({"code":0,"data":{"reward":[{"itemType":1,"param":5900},{"itemType":2,"param":9}],"id":3}})");
    // Both values of isLock appear, so a flag that was ignored and left at its default would show
    // up in the text.
    visit.template operator()<BackMsg::WishInfo>("WishInfo",
        R"({"code":0,"data":{"free":true,"suit":40,"count":2,"interval":0,"adLimit":3,"lookCount":1,)"
        R"("pieces":[{"id":4001,"isLock":false},{"id":4002,"isLock":true}]}})");
    visit.template operator()<BackMsg::Wish>("Wish",
        R"({"code":0,"data":{"type":3,"param":4002,"free":false,"interval":28800,"adLimit":3,"lookCount":2}})");
    // The sample amounts stay under the name count here; the record for a draw, further down,
    // calls its amount param.
    visit.template operator()<BackMsg::TurnTable>("TurnTable",
        R"({"code":0,"data":{"free":true,"adLimit":5,"lookCount":0,"interval":0,"prizes":[)"
        R"({"id":1,"icon":"diamond_3","count":30},{"id":2,"icon":"gold_2","count":500}]}})");
    // Describes the second prize of the wheel above: the same id 2, the icon gold_2 and the amount
    // 500. The interval is now 14400 and free is false, so this body also carries the new state of
    // the wheel.
    visit.template operator()<BackMsg::DrawWheels>("DrawWheels",
        R"({"code":0,"data":{"type":1,"id":2,"param":500,"icon":"gold_2","free":false,"adLimit":5,)"
        R"("lookCount":1,"interval":14400,"itemId":1}})");
    // Upload, likes and rankings.
    visit.template operator()<BackMsg::UpPicture>("UpPicture",
        R"({"code":0,"data":{"count":2}})");
    // The otherId is the pid of the player in kRank, which keeps the samples in step, though no
    // test compares the two.
    visit.template operator()<BackMsg::Like>("Like",
        R"({"code":0,"data":{"ticket":7,"like":4,"otherId":100777}})");
    visit.template operator()<BackMsg::LikeRank>("LikeRank",
        likeRank);
    visit.template operator()<BackMsg::LikeRankFind>("LikeRankFind",
        likeRankFind);
    visit.template operator()<BackMsg::OneRank>("OneRank",
        oneRank);
    // The players are written out instead of reusing kRank because these entries have no picture
    // key, and the exact comparison would fail on an extra one. Week 18 covers a week with nobody
    // listed.
    visit.template operator()<BackMsg::Honor>("Honor",
        R"({"code":0,"data":[{"week":19,"info":[{"pid":100777,"name":"Lena","country":"Germany",)"
        R"("avatar":"head_2","box":"","good":88}]},{"week":18,"info":[]}]})");
    // Cat cafe.
    visit.template operator()<BackMsg::BarInfo>("BarInfo",
        R"({"code":0,"data":{"diamond":120,"money":3400,"star":12,"income":45,"food":[1,2,5],)"
        R"("consumer":[1,3],"ornament":[{"type":0,"id":101,"status":2},{"type":0,"id":102,"status":1}],)"
        R"("tableEarning":[{"tableType":1,"foods":3}],"guide":1}})");
    // The sample amounts continue from one body to the next: the 260 here added to the 3400 in
    // BarInfo gives the 3660 in GetIncome. The tests do not check that link.
    visit.template operator()<BackMsg::Income>("Income",
        R"({"code":0,"data":{"money":260,"max":1200}})");
    visit.template operator()<BackMsg::GetIncome>("GetIncome",
        R"({"code":0,"data":{"money":3660}})");
    visit.template operator()<BackMsg::Unlock>("Unlock",
        R"({"code":0,"data":{"money":2900,"star":13,"type":1,"id":6,"consumer":4}})");
    visit.template operator()<BackMsg::Use>("Use",
        R"({"code":0,"data":{"id":102}})");
    visit.template operator()<BackMsg::ExchangeCatCoin>("ExchangeCatCoin",
        R"({"code":0,"data":{"type":1,"diamond":10,"money":1000}})");
    // Applies the offer in the body above to the BarInfo amounts: 120 less 10 diamonds leaves 110,
    // and 3400 plus 1000 gives 4400.
    visit.template operator()<BackMsg::DiamondExchangeCatCoin>("DiamondExchangeCatCoin",
        R"({"code":0,"data":{"diamond":110,"money":4400}})");
    visit.template operator()<BackMsg::OrderFood>("OrderFood",
        R"({"code":0,"data":{"tableType":2,"foodId":5}})");
    // Carries both the new total and the change, 4400 plus 60 making 4460. The record just stores
    // the two numbers, so nothing in the tests would notice if they disagreed.
    visit.template operator()<BackMsg::FoodEarning>("FoodEarning",
        R"({"code":0,"data":{"tableType":2,"money":4460,"addMoney":60}})");
    // Another reply with nothing but a code, so like Logout it must be written back without a data
    // key.
    visit.template operator()<BackMsg::Ad>("Ad",
        R"({"code":0})");
    visit.template operator()<BackMsg::Food>("Food",
        R"({"code":0,"data":{"money":4460}})");
    // A new record needs a call like these. One that is left out is not reported anywhere, since
    // the visitor sees just the types named in this function.
    visit.template operator()<BackMsg::PayFood>("PayFood",
        R"({"code":0,"data":{"tableType":2}})");
}

} // namespace zereziv::testing
