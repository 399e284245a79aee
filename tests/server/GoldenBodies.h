/*
 * Holds one table of sample requests with the code each must get, as data only, for tests to walk
 * row by row. Each row stands alone and expects an untouched new player, so the rows are not steps
 * of one session: with an order created first, for example, notify would no longer get its 40. The
 * variables are inline, so several test files can include the header and share one definition.
 */
#pragma once

#include <string>

namespace zereziv::server::test {

// The request body of every path exactly as the game writes it, for a new player, with the code a new
// player's request gets (any code but 1 means the body was read; some are refusals of the game's rules).
struct GoldenBody {
    const char* name;
    std::string path;
    // Sent as it stands, including field order, number format and null fields. Building it from a
    // JSON object could reorder the fields and would no longer test the game's own text.
    std::string body;
    // The code inside the reply, not the HTTP status. A row with 22, 40, 44 or 50 still proves
    // that the body was read, because an unreadable one would get 1.
    int code;
};

// An empty outfit, type 0; the room below differs only in type 1. The table copies both strings
// while it is initialised, so they must stay defined above it.
inline const std::string kOutfit = R"({"type":0,"id":1,"data":{"param1":[],"param2":null,"param3":null}})";
inline const std::string kRoom = R"({"type":1,"id":1,"data":{"param1":[],"param2":null,"param3":null}})";

// The bodies are not uniform and must not be tidied: heart sends nothing at all,
// report_interstitial sends null, and many others send {}. Worn items spell their key zerezivID,
// while furniture and unlock_item use zerezivId. The codes follow from a new player's state:
// email_reward finds the welcome mail as eid 1, and relogin gets 44 because no request has met an
// expired token. When a path is added, its row needs the code for that same state.
inline const GoldenBody kGolden[] = {
    {"heart", "/player/heart", "", 0},
    {"login", "/player/login",
     R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})", 0},
    {"bind", "/player/bind", R"({"account":"1234567890","type":0})", 0},
    {"modify_name", "/player/updateName", R"({"name":"Anna"})", 0},
    {"modify_avatar", "/player/updateAvatar", R"({"avatar":"head_02"})", 0},
    {"modify_country", "/player/updateCountry", R"({"country":"China"})", 0},
    {"save", "/player/save", kOutfit, 0},
    {"save_room", "/player/save", kRoom, 0},
    {"save_worn_outfit", "/player/save",
     R"({"type":0,"id":1,"data":{"param1":[{"zerezivID":1008,"BigEquipTypeID":2,"isShowStore":1,"layerIndex01":10,)"
     R"("layerIndex02":0,"SmallEquipType":2,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,"tagValue":0,)"
     R"("colorId":1}],"param2":null,"param3":null}})",
     0},
    {"save_furnished_room", "/player/save",
     R"({"type":1,"id":1,"data":{"param1":[{"zerezivId":201,"categoryId":15,"name":"sofa","myScale":-1.25,"isShow":1,)"
     R"("layerIndex":2,"xPos":12.5,"yPos":-3.75,"ratio":0,"FlipDir":1,"repeatLimit":5}],"param2":null,"param3":null}})",
     0},
    {"guide", "/player/guide", "{}", 0},
    {"sign", "/player/sign", R"({"type":0})", 0},
    {"create_order", "/recharge/create", R"({"id":2,"type":1})", 0},
    {"notify", "/recharge/notify",
     R"({"transactId":"GPA.3301-1234-5678-90123","orderId":9007199254740993,"id":2})", 40},
    // The package id is decimal text in the request.
    {"buy", "/shop/buy", R"({"packageId":"12"})", 0},
    {"friend_list", "/friend/list", "{}", 0},
    {"unlock_item", "/shop/unlockItemNon", R"({"zerezivId":1001})", 0},
    {"unlock_grid", "/shop/unlockGird", R"({"type":0,"id":2})", 0},
    {"email_list", "/email/list", "{}", 0},
    {"email_reward", "/email/reward", R"({"eid":1})", 0},
    {"email_quick_get", "/email/quickget", "{}", 0},
    {"email_quick_del", "/email/quickdel", "{}", 0},
    {"exchange", "/shop/exchange", R"({"type":1})", 0},
    {"up_picture", "/player/upPicture", R"({"data":[]})", 0},
    // A like from a ranking row carries ticket 0.
    {"like", "/player/like", R"({"otherId":123456789,"ticket":0})", 50},
    {"like_rank", "/player/ranking", R"({"page":1})", 0},
    {"like_rank_find", "/player/find", R"({"otherId":123456789})", 0},
    {"one_rank", "/player/oneranking", R"({"ranking":1})", 0},
    {"honor", "/player/honor", "{}", 0},
    {"subscribe", "/player/subscribe", R"({"subscribe":0})", 0},
    {"watch_ad", "/player/lookAd", R"({"type":1})", 0},
    {"feedback", "/player/feedback", R"({"content":"Nice"})", 0},
    {"relogin", "/player/reLogin", R"({"pid":123456789})", 44},
    {"logout", "/player/logout", "{}", 0},
    {"green_sign", "/player/firstSign", "{}", 0},
    {"wish_info", "/player/wishInfo", "{}", 0},
    {"wish", "/player/wish", "{}", 0},
    {"order_list", "/task/list", "{}", 0},
    {"order_reward", "/task/reward", R"({"id":1})", 22},
    {"list", "/order/list", "{}", 0},
    {"list_reward", "/order/reward", R"({"id":1,"type":1})", 22},
    {"turn_table", "/player/prizeWheels", "{}", 0},
    {"draw_wheels", "/player/drawWheels", "{}", 0},
    {"suit_discount", "/shop/suitDiscount", "{}", 0},
    // The interstitial report has no record: the four characters null.
    {"report_interstitial", "/report/ad", "null", 0},
    {"report_cafe", "/report/ad", R"({"type":1})", 0},
    {"task_update", "/task/update", "{}", 0},
    {"bar_info", "/restaurant/info", "{}", 0},
    {"income", "/restaurant/income", "{}", 0},
    {"get_income", "/restaurant/getIncome", R"({"type":1})", 0},
    {"food", "/restaurant/food", R"({"foodId":1,"makeTime":0,"endTime":0})", 0},
    {"unlock", "/restaurant/unlock", R"({"type":1,"id":3})", 0},
    {"use", "/restaurant/use", R"({"id":101})", 0},
    {"exchange_cat_coin", "/restaurant/exchangeList", "{}", 0},
    {"diamond_exchange_cat_coin", "/restaurant/exchange", "{}", 0},
    {"order_food", "/restaurant/orderFood", R"({"tableType":7,"foodId":1})", 0},
    {"pay_food", "/restaurant/payFood", R"({"tableType":7,"foodId":1})", 0},
    {"food_earning", "/restaurant/foodEarning", R"({"tableType":7})", 0},
    {"guide_bar", "/restaurant/guide", "{}", 0},
};

} // namespace zereziv::server::test
