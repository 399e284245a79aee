#pragma once

#include "server/ConfigRecords.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// Server-only tuning, read from a JSON object whose keys are the snake_case names below.
// Keys left out keep their defaults; an unknown key, a wrong type or a value out of range refuses the file.
// Ids named here (items, facilities, foods, looks) are checked against the content when the server starts.
struct Config {
    // "start_gold", "start_diamond", "start_ticket": the totals of a new account.
    std::int32_t startGold = 1000;
    std::int32_t startDiamond = 50;
    std::int32_t startTicket = 10;
    // "video_cap": rewarded videos a day; "free_likes": free likes a day.
    std::int32_t videoCap = 20;
    std::int32_t freeLikes = 5;
    // "notice": the notice-board text of every login; a backslash only as \n, \t, \r or \\.
    std::string notice;
    // "day_offset_s": added to the clock before game days are counted (|offset| < 86400);
    // 3600 makes each day begin at 23:00 UTC.
    std::int64_t dayOffsetS = 0;
    // "token_idle_ttl_s", "token_max_ttl_s": a session token expires after this long unused or this long
    // after issue; "token_grace_s": how long after expiry a paid or watched reward is still accepted.
    std::int64_t tokenIdleTtlS = 1800;
    std::int64_t tokenMaxTtlS = 86400;
    std::int64_t tokenGraceS = 86400;
    // "allow_bind_switch": a bind naming a social account of another player switches to that player.
    // The social id is the client's word, so this is off outside tests.
    bool allowBindSwitch = false;

    // "welcome_mail": the first mail of every new account.
    MailTemplate welcomeMail{"Welcome", "Welcome to your wardrobe! Here is a gift to start with.",
                             "0*20;1*500"};

    // "tasks": the task list of every player; "timed_orders": the templates of timed orders, handed out in
    // turn; "timed_orders_active": orders a player holds at once; "timed_order_gap_s": the wait before a
    // claimed order is replaced.
    std::vector<TaskDef> tasks{
        {1, "71001", 0, 1, "1*200", "save_outfit", true}, {2, "71002", 24, 1, "1*100", "upload", true},
        {3, "71003", 24, 3, "2*1", "like", true},         {4, "71004", 6, 1, "1*100", "sign", true},
        {5, "71005", 13, 3, "0*5", "watch_ad", true},     {6, "71006", 30, 1, "1*150", "wheel", true},
        {7, "71007", 9, 1, "0*20", "buy_suit", false},    {8, "71008", -1, 1, "0*50", "bind", false},
    };
    std::vector<OrderTemplate> timedOrders{
        {"72001", "72101", "1*300", 1800},
        {"72002", "72102", "0*5;1*100", 3600},
        {"72003", "72103", "2*2", 7200},
    };
    std::int32_t timedOrdersActive = 2;
    std::int64_t timedOrderGapS = 600;

    // "wish_ad_limit": wishes a day after a video; "wish_interval_s": the wait between wishes;
    // "wish_piece_chance": the chance that a wish wins a missing piece of the wish suit;
    // "wish_rewards": the currencies a wish wins otherwise, by weight.
    std::int32_t wishAdLimit = 5;
    std::int64_t wishIntervalS = 600;
    double wishPieceChance = 0.35;
    std::vector<WeightedReward> wishRewards{{0, 5, 1}, {1, 200, 3}, {2, 2, 2}};

    // "wheel_prizes": the eight slots of the prize wheel in slot order; "wheel_interval_s": the wait between
    // spins; "wheel_dup_gold": the gold given instead of an item prize the player owns already.
    std::vector<WheelPrize> wheelPrizes{
        {1, 100, 0, 20}, {0, 5, 0, 10}, {2, 2, 0, 15},  {1, 300, 0, 10},
        {3, 1, 1004, 5}, {0, 10, 0, 5}, {1, 500, 0, 5}, {2, 5, 0, 5},
    };
    std::int64_t wheelIntervalS = 300;
    std::int32_t wheelDupGold = 200;

    // "like_tiers": the places that each row of the like-reward table rewards at the end of a week, in
    // table order.
    std::vector<LikeTier> likeTiers{{1, 1}, {2, 3}, {4, 10}};
    // "like_mail_title", "like_mail_text": the mail that carries a tier's reward; "{place}" and "{week}" in
    // the text become the player's place and the week's number.
    std::string likeMailTitle = "Like ranking";
    std::string likeMailText = "Your outfit placed {place} in week {week}. Here is your reward!";

    // The cafe of a new player: "cafe_start_money" cat coins, "cafe_start_facilities" owned (status 1) or in
    // use (status 2), "cafe_start_foods" and "cafe_start_customers" unlocked.
    std::int32_t cafeStartMoney = 500;
    std::vector<StartFacility> cafeStartFacilities{{101, 2}, {201, 2}, {301, 2}, {701, 2}};
    std::vector<std::int32_t> cafeStartFoods{1, 2};
    std::vector<std::int32_t> cafeStartCustomers{1, 2};
    // "cafe_income_base": idle cat coins an hour before bonuses; "cafe_income_cap": the most that waits.
    std::int32_t cafeIncomeBase = 60;
    std::int32_t cafeIncomeCap = 500;
    // "food_unlocks_customer": the customer look that arrives with a food.
    std::vector<FoodCustomer> foodUnlocksCustomer{{4, 3}, {6, 4}, {8, 5}, {10, 6}};
    // Cat-coin offers of a day: "cafe_free_exchanges" free ones, then "cafe_video_exchanges" after a video,
    // each of "cafe_exchange_money" coins, then "cafe_diamond_offer" for diamonds.
    std::int32_t cafeFreeExchanges = 1;
    std::int32_t cafeVideoExchanges = 3;
    std::int32_t cafeExchangeMoney = 200;
    CafeOffer cafeDiamondOffer{10, 500};

    // The events that count towards tasks.
    static constexpr std::string_view kTaskEvents[] = {
        "save_outfit", "save_room", "upload",   "like", "sign",     "wish",
        "wheel",       "buy_suit",  "exchange", "bind", "watch_ad", "social_visit"};
    static bool IsTaskEvent(std::string_view event);

    // Throws StartupError naming the key and the rule it breaks; also refuses values of the wrong shape
    // (a reward text the game cannot read, a wheel without eight slots, ...).
    static Config FromText(std::string_view text);
    static Config FromFile(const std::filesystem::path& file);

    bool operator==(const Config&) const = default;
};

} // namespace zereziv::server
