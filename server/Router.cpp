#include "server/Router.h"

#include "server/AccountHandlers.h"
#include "server/ReplyCode.h"
#include "server/SmallHandlers.h"

#include <array>

namespace zereziv::server {

namespace {

using Access = Route::Access;
using Grace = Route::Grace;

// PLACEHOLDER for the paths whose rules are not built yet: each answers code 1 and says so in the
// journal. Every entry that names it is to be replaced by the path's real handler.
Envelope NotImplementedYet(Call& call) {
    return call.Refuse(ReplyCode::Malformed, "not implemented yet");
}

constexpr auto S = Access::Session;

const std::array<Route, 56> kRoutes{{
    {"/#", "Code", S, Grace::Never, &SmallHandlers::Nothing},
    {"/player/heart", "Heart", S, Grace::Never, &AccountHandlers::Heart},
    {"/player/login", "Login", Access::Open, Grace::Never, &AccountHandlers::Login},
    {"/player/bind", "Bind", S, Grace::Never, &NotImplementedYet},
    {"/player/updateName", "ModifyName", S, Grace::Never, &NotImplementedYet},
    {"/player/updateAvatar", "ModifyAvatar", S, Grace::Never, &NotImplementedYet},
    {"/player/updateCountry", "ModifyCountry", S, Grace::Never, &NotImplementedYet},
    {"/player/save", "Save", S, Grace::Never, &NotImplementedYet},
    {"/player/guide", "Guide", S, Grace::Never, &AccountHandlers::Guide},
    {"/player/sign", "Sign", S, Grace::WhenTypeIsOne, &NotImplementedYet},
    {"/recharge/create", "CreateOrder", S, Grace::Never, &NotImplementedYet},
    {"/recharge/notify", "Notify", S, Grace::Always, &NotImplementedYet},
    {"/shop/buy", "Buy", S, Grace::Never, &NotImplementedYet},
    {"/friend/list", "FriendList", S, Grace::Never, &SmallHandlers::Nothing},
    {"/shop/unlockItemNon", "UnlockItem", S, Grace::Never, &NotImplementedYet},
    {"/shop/unlockGird", "UnlockGird", S, Grace::Always, &NotImplementedYet},
    {"/email/list", "EmailList", S, Grace::Never, &NotImplementedYet},
    {"/email/reward", "EmailReward", S, Grace::Never, &NotImplementedYet},
    {"/email/quickget", "EmailQuickGet", S, Grace::Never, &NotImplementedYet},
    {"/email/quickdel", "EmailQuickDel", S, Grace::Never, &NotImplementedYet},
    {"/shop/exchange", "Exchange", S, Grace::Never, &NotImplementedYet},
    {"/player/upPicture", "UpPicture", S, Grace::Never, &NotImplementedYet},
    {"/player/like", "Like", S, Grace::Never, &NotImplementedYet},
    {"/player/ranking", "LikeRank", S, Grace::Never, &NotImplementedYet},
    {"/player/find", "LikeRankFind", S, Grace::Never, &NotImplementedYet},
    {"/player/oneranking", "OneRank", S, Grace::Never, &NotImplementedYet},
    {"/player/honor", "Honor", S, Grace::Never, &NotImplementedYet},
    {"/player/subscribe", "Subscribe", S, Grace::Never, &NotImplementedYet},
    {"/player/lookAd", "WatchAd", S, Grace::Always, &NotImplementedYet},
    {"/player/feedback", "Feedback", S, Grace::Never, &NotImplementedYet},
    {"/player/reLogin", "Relogin", Access::Open, Grace::Never, &AccountHandlers::Relogin},
    {"/player/logout", "Logout", S, Grace::Never, &AccountHandlers::Logout},
    {"/player/firstSign", "GreenSign", S, Grace::Never, &NotImplementedYet},
    {"/player/wishInfo", "WishInfo", S, Grace::Never, &NotImplementedYet},
    {"/player/wish", "Wish", S, Grace::Always, &NotImplementedYet},
    {"/task/list", "OrderList", S, Grace::Never, &NotImplementedYet},
    {"/task/reward", "OrderReward", S, Grace::Never, &NotImplementedYet},
    {"/order/list", "List", S, Grace::Never, &NotImplementedYet},
    {"/order/reward", "ListReward", S, Grace::Always, &NotImplementedYet},
    {"/player/prizeWheels", "TurnTable", S, Grace::Never, &NotImplementedYet},
    {"/player/drawWheels", "DrawWheels", S, Grace::Always, &NotImplementedYet},
    {"/shop/suitDiscount", "suitDiscount", S, Grace::Never, &NotImplementedYet},
    {"/report/ad", "Report", S, Grace::Always, &SmallHandlers::Report},
    {"/task/update", "TaskUpdate", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/info", "BarInfo", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/income", "Income", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/getIncome", "GetIncome", S, Grace::WhenTypeIsOne, &NotImplementedYet},
    {"/restaurant/food", "Food", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/unlock", "Unlock", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/use", "Use", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/exchangeList", "ExchangeCatCoin", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/exchange", "DiamondExchangeCatCoin", S, Grace::Always, &NotImplementedYet},
    {"/restaurant/orderFood", "OrderFood", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/payFood", "PayFood", S, Grace::Never, &SmallHandlers::PayFood},
    {"/restaurant/foodEarning", "FoodEarning", S, Grace::Never, &NotImplementedYet},
    {"/restaurant/guide", "GuideBar", S, Grace::Never, &NotImplementedYet},
}};

} // namespace

std::span<const Route> Router::All() {
    return kRoutes;
}

const Route* Router::Find(std::string_view path) {
    for (const auto& route : kRoutes) {
        if (route.path == path) {
            return &route;
        }
    }
    return nullptr;
}

std::string Router::Normalise(std::string_view pathAfterGame) {
    std::string path;
    path.reserve(pathAfterGame.size());
    for (char c : pathAfterGame) {
        if (c != '/' || path.empty() || path.back() != '/') {
            path += c;
        }
    }
    return path;
}

} // namespace zereziv::server
