#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The `data` of replies, fields in the order the game declares them.
namespace zereziv::server::reply {

// What a save slot holds: the item list as it was saved, the two other parameters always null.
struct SlotData {
    nlohmann::ordered_json param1;
    nlohmann::ordered_json param2;
    nlohmann::ordered_json param3;
};
ZZ_JSON_RECORD(SlotData, param1, param2, param3)

// One unlocked save slot; `data` is null until the slot is first saved.
struct Slot {
    std::shared_ptr<SlotData> data;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(Slot, data, id)

struct LoginData {
    std::string name;
    std::string avatar;
    std::string token;
    std::string box;
    std::string country;
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
    std::int32_t guide = 0;
    std::int32_t pid = 0;
    std::string piece;
    std::vector<Slot> role;
    std::vector<Slot> room;
    std::int32_t sign = 0;
    std::int32_t signTime = 0;
    std::string suit;
    std::string notice;
    std::int32_t modifyName = 0;
    std::int32_t ticket = 0;
    std::int32_t recharge = 0;
    std::int32_t likeCount = 0;
    std::int32_t upCount = 0;
    std::int32_t subscribe = 0;
    std::int32_t lookCount = 0;
    std::int32_t lookAdCount = 0;
    std::int32_t firstSign = 0;
    bool bind = false;
    std::int32_t skipAd = 0;
    bool wish = false;
};
ZZ_JSON_RECORD(LoginData, name, avatar, token, box, country, diamond, gold, guide, pid, piece, role, room,
               sign, signTime, suit, notice, modifyName, ticket, recharge, likeCount, upCount, subscribe,
               lookCount, lookAdCount, firstSign, bind, skipAd, wish)

struct ReloginData {
    std::string token;
};
ZZ_JSON_RECORD(ReloginData, token)

// One hub marker of the heartbeat: 1 mail, 2 daily sign-in, 3 tasks, 4 timed orders.
struct HeartEntry {
    std::int32_t type = 0;
    bool status = false;
};
ZZ_JSON_RECORD(HeartEntry, type, status)

struct BindData {
    bool relogin = false;
    std::int32_t pid = 0;
};
ZZ_JSON_RECORD(BindData, relogin, pid)

struct NameData {
    std::string name;
    std::int32_t gold = 0;
};
ZZ_JSON_RECORD(NameData, name, gold)

struct AvatarData {
    std::string avatar;
};
ZZ_JSON_RECORD(AvatarData, avatar)

struct CountryData {
    std::string country;
};
ZZ_JSON_RECORD(CountryData, country)

struct SaveData {
    std::int32_t type = 0;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(SaveData, type, id)

struct UnlockGridData {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
};
ZZ_JSON_RECORD(UnlockGridData, type, id, gold, diamond)

struct UnlockItemData {
    std::int32_t id = 0;
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
};
ZZ_JSON_RECORD(UnlockItemData, id, gold, diamond)

// packageId is a number here although the request sends it as text.
struct BuyData {
    std::int32_t packageId = 0;
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
};
ZZ_JSON_RECORD(BuyData, packageId, diamond, gold)

struct WishSuitShop {
    std::int32_t suit = 0;
    std::int32_t discount = 0;
    std::int32_t pieceCount = 0;
};
ZZ_JSON_RECORD(WishSuitShop, suit, discount, pieceCount)

struct WishSuitData {
    std::vector<WishSuitShop> shop;
};
ZZ_JSON_RECORD(WishSuitData, shop)

struct CreateOrderData {
    std::int64_t orderId = 0;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(CreateOrderData, orderId, id)

struct NotifyData {
    std::int32_t id = 0;
    std::int32_t diamond = 0;
    std::int32_t ticket = 0;
    std::int32_t recharge = 0;
    std::int32_t suitId = 0;
};
ZZ_JSON_RECORD(NotifyData, id, diamond, ticket, recharge, suitId)

struct SubscribeData {
    std::int32_t subscribe = 0;
    std::int32_t suitId = 0;
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(SubscribeData, subscribe, suitId, type)

struct WatchAdData {
    std::int32_t gold = 0;
    std::int32_t count = 0;
    std::int32_t lookAdCount = 0;
    std::int32_t ticket = 0;
};
ZZ_JSON_RECORD(WatchAdData, gold, count, lookAdCount, ticket)

struct ExchangeData {
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
    std::int32_t type = 0;
    std::int32_t ticket = 0;
};
ZZ_JSON_RECORD(ExchangeData, gold, diamond, type, ticket)

struct UpPictureData {
    std::int32_t count = 0;
};
ZZ_JSON_RECORD(UpPictureData, count)

struct LikeData {
    std::int32_t ticket = 0;
    std::int32_t like = 0;
    std::int32_t otherId = 0;
};
ZZ_JSON_RECORD(LikeData, ticket, like, otherId)

// A ranked player; picture is the uploaded outfit as stored.
struct Rank {
    std::int32_t pid = 0;
    std::string name;
    std::string country;
    std::string avatar;
    std::string box;
    std::int32_t good = 0;
    nlohmann::ordered_json picture;
};
ZZ_JSON_RECORD(Rank, pid, name, country, avatar, box, good, picture)

struct LikeRankData {
    std::vector<Rank> ranks;
    std::int32_t owen = 0;
    std::int32_t maxPage = 0;
    std::int32_t page = 0;
};
ZZ_JSON_RECORD(LikeRankData, ranks, owen, maxPage, page)

// The reply of a search and of one place: info null when there is nobody.
struct OneRankData {
    std::shared_ptr<Rank> info;
    std::int32_t ranking = 0;
};
ZZ_JSON_RECORD(OneRankData, info, ranking)

struct HonorInfo {
    std::int32_t pid = 0;
    std::string name;
    std::string country;
    std::string avatar;
    std::string box;
    std::int32_t good = 0;
};
ZZ_JSON_RECORD(HonorInfo, pid, name, country, avatar, box, good)

struct HonorWeek {
    std::int32_t week = 0;
    std::vector<HonorInfo> info;
};
ZZ_JSON_RECORD(HonorWeek, week, info)

struct Email {
    std::int32_t eid = 0;
    std::string title;
    std::string content;
    std::int32_t status = 0;
    std::string reward;
    std::string time;
};
ZZ_JSON_RECORD(Email, eid, title, content, status, reward, time)

struct EmailListData {
    std::vector<Email> email;
};
ZZ_JSON_RECORD(EmailListData, email)

struct EmailRewardData {
    std::int32_t eid = 0;
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
    std::int32_t ticket = 0;
};
ZZ_JSON_RECORD(EmailRewardData, eid, gold, diamond, ticket)

struct QuickGetData {
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
    std::int32_t ticket = 0;
};
ZZ_JSON_RECORD(QuickGetData, gold, diamond, ticket)

struct Task {
    std::int32_t id = 0;
    std::string name;
    std::int32_t eventTarget = 0;
    std::int32_t presentCount = 0;
    std::int32_t targetValue = 0;
    std::string reward;
    std::int32_t status = 0;
};
ZZ_JSON_RECORD(Task, id, name, eventTarget, presentCount, targetValue, reward, status)

struct OrderListData {
    std::vector<Task> tasks;
};
ZZ_JSON_RECORD(OrderListData, tasks)

// One reward given: its currency and that currency's new total.
struct Reward {
    std::int32_t itemType = 0;
    std::int32_t param = 0;
};
ZZ_JSON_RECORD(Reward, itemType, param)

// The reply of a task claim and of a timed-order claim.
struct RewardData {
    std::vector<Reward> reward;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(RewardData, reward, id)

struct TimedOrder {
    std::int32_t id = 0;
    std::string title;
    std::string desc;
    std::string reward;
    std::int32_t time = 0;
    std::int32_t status = 0;
};
ZZ_JSON_RECORD(TimedOrder, id, title, desc, reward, time, status)

struct ListData {
    std::vector<TimedOrder> orders;
};
ZZ_JSON_RECORD(ListData, orders)

struct WishPiece {
    std::int32_t id = 0;
    bool isLock = false;
};
ZZ_JSON_RECORD(WishPiece, id, isLock)

struct WishInfoData {
    bool free = false;
    std::int32_t suit = 0;
    std::int32_t count = 0;
    std::int32_t interval = 0;
    std::int32_t adLimit = 0;
    std::int32_t lookCount = 0;
    std::vector<WishPiece> pieces;
};
ZZ_JSON_RECORD(WishInfoData, free, suit, count, interval, adLimit, lookCount, pieces)

struct WishData {
    std::int32_t type = 0;
    std::int32_t param = 0;
    bool free = false;
    std::int32_t interval = 0;
    std::int32_t adLimit = 0;
    std::int32_t lookCount = 0;
};
ZZ_JSON_RECORD(WishData, type, param, free, interval, adLimit, lookCount)

struct Prize {
    std::int32_t id = 0;
    std::string icon;
    std::int32_t count = 0;
};
ZZ_JSON_RECORD(Prize, id, icon, count)

struct TurnTableData {
    bool free = false;
    std::int32_t adLimit = 0;
    std::int32_t lookCount = 0;
    std::int32_t interval = 0;
    std::vector<Prize> prizes;
};
ZZ_JSON_RECORD(TurnTableData, free, adLimit, lookCount, interval, prizes)

struct DrawWheelsData {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t param = 0;
    std::string icon;
    bool free = false;
    std::int32_t adLimit = 0;
    std::int32_t lookCount = 0;
    std::int32_t interval = 0;
    std::int32_t itemId = 0;
};
ZZ_JSON_RECORD(DrawWheelsData, type, id, param, icon, free, adLimit, lookCount, interval, itemId)

struct SignData {
    std::int32_t signTime = 0;
    std::int32_t sign = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardData = 0;
};
ZZ_JSON_RECORD(SignData, signTime, sign, rewardType, rewardData)

struct GreenSignData {
    std::int32_t firstSign = 0;
    std::vector<std::int32_t> piece;
    std::int32_t suit = 0;
};
ZZ_JSON_RECORD(GreenSignData, firstSign, piece, suit)

struct Ornament {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t status = 0;
};
ZZ_JSON_RECORD(Ornament, type, id, status)

struct TableEarning {
    std::int32_t tableType = 0;
    std::int32_t foods = 0;
};
ZZ_JSON_RECORD(TableEarning, tableType, foods)

struct BarInfoData {
    std::int32_t diamond = 0;
    std::int32_t money = 0;
    std::int32_t star = 0;
    std::int32_t income = 0;
    std::vector<std::int32_t> food;
    std::vector<std::int32_t> consumer;
    std::vector<Ornament> ornament;
    std::vector<TableEarning> tableEarning;
    std::int32_t guide = 0;
};
ZZ_JSON_RECORD(BarInfoData, diamond, money, star, income, food, consumer, ornament, tableEarning, guide)

struct IncomeData {
    std::int32_t money = 0;
    std::int32_t max = 0;
};
ZZ_JSON_RECORD(IncomeData, money, max)

// The reply of collecting the idle income and of the never-sent food request: the cat-coin total.
struct MoneyData {
    std::int32_t money = 0;
};
ZZ_JSON_RECORD(MoneyData, money)

struct CafeUnlockData {
    std::int32_t money = 0;
    std::int32_t star = 0;
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t consumer = 0;
};
ZZ_JSON_RECORD(CafeUnlockData, money, star, type, id, consumer)

struct UseData {
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(UseData, id)

struct ExchangeOfferData {
    std::int32_t type = 0;
    std::int32_t diamond = 0;
    std::int32_t money = 0;
};
ZZ_JSON_RECORD(ExchangeOfferData, type, diamond, money)

struct CatCoinExchangeData {
    std::int32_t diamond = 0;
    std::int32_t money = 0;
};
ZZ_JSON_RECORD(CatCoinExchangeData, diamond, money)

struct OrderFoodData {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};
ZZ_JSON_RECORD(OrderFoodData, tableType, foodId)

struct FoodEarningData {
    std::int32_t tableType = 0;
    std::int32_t money = 0;
    std::int32_t addMoney = 0;
};
ZZ_JSON_RECORD(FoodEarningData, tableType, money, addMoney)

struct PayFoodData {
    std::int32_t tableType = 0;
};
ZZ_JSON_RECORD(PayFoodData, tableType)

} // namespace zereziv::server::reply
