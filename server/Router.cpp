/*
 * Maps request paths to the handlers that answer them, together with the session and grace rules
 * of each path. Normalise cleans up the path first, and Find then looks for an exact match in one
 * constant table. The result is a Route, whose access and grace are for the caller to apply before
 * it calls the handler; nothing here enforces them. All exposes the same table for code that needs
 * to walk every route.
 */
#include "server/Router.h"

#include "server/AccountHandlers.h"
#include "server/CafeHandlers.h"
#include "server/MailHandlers.h"
#include "server/ProfileHandlers.h"
#include "server/PurchaseHandlers.h"
#include "server/ShopHandlers.h"
#include "server/SignHandlers.h"
#include "server/SlotHandlers.h"
#include "server/SmallHandlers.h"
#include "server/SocialHandlers.h"
#include "server/TaskHandlers.h"
#include "server/VideoHandlers.h"
#include "server/WishHandlers.h"

#include <array>

namespace zereziv::server {

namespace {

using Access = Route::Access;
using Grace = Route::Grace;

// Shortens the rows below. Only the login and the relogin are Open, since a client calling them
// may have no live session yet.
constexpr auto S = Access::Session;

// Each row fills Route's fields by position: path, event, access, grace, handler. Path and event
// have the same type, so swapping them would still compile. The array size must follow the number
// of rows: one row too many does not compile, but one too few leaves an empty Route at the end,
// with an empty path that Find("") would match and a null handler. Paths must be unique, because
// Find stops at the first match. Always and WhenTypeIsOne belong on requests whose loss would cost
// the player something already paid for or watched.
const std::array<Route, 56> kRoutes{{
    {"/#", "Code", S, Grace::Never, &SmallHandlers::Nothing},
    {"/player/heart", "Heart", S, Grace::Never, &AccountHandlers::Heart},
    {"/player/login", "Login", Access::Open, Grace::Never, &AccountHandlers::Login},
    {"/player/bind", "Bind", S, Grace::Never, &ProfileHandlers::Bind},
    {"/player/updateName", "ModifyName", S, Grace::Never, &ProfileHandlers::ModifyName},
    {"/player/updateAvatar", "ModifyAvatar", S, Grace::Never, &ProfileHandlers::ModifyAvatar},
    {"/player/updateCountry", "ModifyCountry", S, Grace::Never, &ProfileHandlers::ModifyCountry},
    {"/player/save", "Save", S, Grace::Never, &SlotHandlers::Save},
    {"/player/guide", "Guide", S, Grace::Never, &AccountHandlers::Guide},
    {"/player/sign", "Sign", S, Grace::WhenTypeIsOne, &SignHandlers::Sign},
    {"/recharge/create", "CreateOrder", S, Grace::Never, &PurchaseHandlers::CreateOrder},
    {"/recharge/notify", "Notify", S, Grace::Always, &PurchaseHandlers::Notify},
    {"/shop/buy", "Buy", S, Grace::Never, &ShopHandlers::Buy},
    {"/friend/list", "FriendList", S, Grace::Never, &SmallHandlers::Nothing},
    {"/shop/unlockItemNon", "UnlockItem", S, Grace::Never, &ShopHandlers::UnlockItem},
    {"/shop/unlockGird", "UnlockGird", S, Grace::Always, &SlotHandlers::UnlockGird},
    {"/email/list", "EmailList", S, Grace::Never, &MailHandlers::EmailList},
    {"/email/reward", "EmailReward", S, Grace::Never, &MailHandlers::EmailReward},
    {"/email/quickget", "EmailQuickGet", S, Grace::Never, &MailHandlers::EmailQuickGet},
    {"/email/quickdel", "EmailQuickDel", S, Grace::Never, &MailHandlers::EmailQuickDel},
    {"/shop/exchange", "Exchange", S, Grace::Never, &VideoHandlers::Exchange},
    {"/player/upPicture", "UpPicture", S, Grace::Never, &SocialHandlers::UpPicture},
    {"/player/like", "Like", S, Grace::Never, &SocialHandlers::Like},
    {"/player/ranking", "LikeRank", S, Grace::Never, &SocialHandlers::LikeRank},
    {"/player/find", "LikeRankFind", S, Grace::Never, &SocialHandlers::LikeRankFind},
    {"/player/oneranking", "OneRank", S, Grace::Never, &SocialHandlers::OneRank},
    {"/player/honor", "Honor", S, Grace::Never, &SocialHandlers::Honor},
    {"/player/subscribe", "Subscribe", S, Grace::Never, &PurchaseHandlers::Subscribe},
    {"/player/lookAd", "WatchAd", S, Grace::Always, &VideoHandlers::WatchAd},
    {"/player/feedback", "Feedback", S, Grace::Never, &ProfileHandlers::Feedback},
    {"/player/reLogin", "Relogin", Access::Open, Grace::Never, &AccountHandlers::Relogin},
    {"/player/logout", "Logout", S, Grace::Never, &AccountHandlers::Logout},
    {"/player/firstSign", "GreenSign", S, Grace::Never, &SignHandlers::GreenSign},
    {"/player/wishInfo", "WishInfo", S, Grace::Never, &WishHandlers::WishInfo},
    {"/player/wish", "Wish", S, Grace::Always, &WishHandlers::Wish},
    {"/task/list", "OrderList", S, Grace::Never, &TaskHandlers::OrderList},
    {"/task/reward", "OrderReward", S, Grace::Never, &TaskHandlers::OrderReward},
    {"/order/list", "List", S, Grace::Never, &TaskHandlers::List},
    {"/order/reward", "ListReward", S, Grace::Always, &TaskHandlers::ListReward},
    {"/player/prizeWheels", "TurnTable", S, Grace::Never, &WishHandlers::TurnTable},
    {"/player/drawWheels", "DrawWheels", S, Grace::Always, &WishHandlers::DrawWheels},
    {"/shop/suitDiscount", "suitDiscount", S, Grace::Never, &ShopHandlers::SuitDiscount},
    {"/report/ad", "Report", S, Grace::Always, &SmallHandlers::Report},
    {"/task/update", "TaskUpdate", S, Grace::Never, &TaskHandlers::TaskUpdate},
    {"/restaurant/info", "BarInfo", S, Grace::Never, &CafeHandlers::BarInfo},
    {"/restaurant/income", "Income", S, Grace::Never, &CafeHandlers::Income},
    {"/restaurant/getIncome", "GetIncome", S, Grace::WhenTypeIsOne, &CafeHandlers::GetIncome},
    {"/restaurant/food", "Food", S, Grace::Never, &CafeHandlers::Food},
    {"/restaurant/unlock", "Unlock", S, Grace::Never, &CafeHandlers::Unlock},
    {"/restaurant/use", "Use", S, Grace::Never, &CafeHandlers::Use},
    {"/restaurant/exchangeList", "ExchangeCatCoin", S, Grace::Never, &CafeHandlers::ExchangeCatCoin},
    {"/restaurant/exchange", "DiamondExchangeCatCoin", S, Grace::Always,
     &CafeHandlers::DiamondExchangeCatCoin},
    {"/restaurant/orderFood", "OrderFood", S, Grace::Never, &CafeHandlers::OrderFood},
    {"/restaurant/payFood", "PayFood", S, Grace::Never, &SmallHandlers::PayFood},
    {"/restaurant/foodEarning", "FoodEarning", S, Grace::Never, &CafeHandlers::FoodEarning},
    {"/restaurant/guide", "GuideBar", S, Grace::Never, &CafeHandlers::GuideBar},
}};

} // namespace

// The span views the static table, so it stays valid for the whole run, as do the pointers Find
// returns.
std::span<const Route> Router::All() {
    return kRoutes;
}

// Compares the whole path, case included, and returns nullptr when no row matches. A query string
// or a trailing slash left on the path therefore prevents a match.
const Route* Router::Find(std::string_view path) {
    for (const auto& route : kRoutes) {
        if (route.path == path) {
            return &route;
        }
    }
    return nullptr;
}

// Collapses each run of slashes into one, so "//player///login" becomes "/player/login". Nothing
// else changes: a missing leading slash is not added, and a single trailing slash stays, so
// "/player/login/" still finds no route.
std::string Router::Normalise(std::string_view pathAfterGame) {
    std::string path;
    path.reserve(pathAfterGame.size());
    for (char c : pathAfterGame) {
        // A slash is dropped only when the last character kept is a slash too; the empty test
        // comes first because back() needs a non-empty string.
        if (c != '/' || path.empty() || path.back() != '/') {
            path += c;
        }
    }
    return path;
}

} // namespace zereziv::server
