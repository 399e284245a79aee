/*
 * Keeps the server addresses as static strings, built on demand from one base address and a table
 * of paths. The Url() getter and GetUrl() first run EnsureBuilt(), which reads the current
 * settings and rebuilds the path fields if nothing is built yet or the base has changed; GetUrl()
 * then picks the field for the request type. The fields are public and start empty, so code that
 * reads one directly must run after the getter, GetUrl() or Init(). This shared state is changed
 * without a lock, so calls from several threads need outside synchronisation.
 */
#include "net/URL.h"

#include "engine/core/Debug.h"
#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace zereziv {
namespace {

// The settings file's JSON is parsed into this type. URL::Settings has the same two fields but is
// private to URL and can't be named here, so Configured() copies the values across.
struct ServerSettings {
    std::string serverUrl;
    std::string geturl;
};
ZZ_JSON_RECORD(ServerSettings, serverUrl, geturl)

struct PathField {
    std::string* field;
    const char* path;
};

// In declaration order.
const std::array<PathField, 56>& PathFields() {
    // The rows hold the addresses of the static strings, so the table stays valid when their text
    // is rebuilt. A new path field needs a row here and a larger count in both array types; a
    // count above the number of rows would leave null pointers for Build() to dereference.
    // `geturl` has no row because it is a complete address of its own.
    static const std::array<PathField, 56> fields{{
        {&URL::code, "/#"},
        {&URL::heart, "/player/heart"},
        {&URL::login, "/player/login"},
        {&URL::bind, "/player/bind"},
        {&URL::modifyName, "/player/updateName"},
        {&URL::modifyAvatar, "/player/updateAvatar"},
        {&URL::modifyCountry, "/player/updateCountry"},
        {&URL::save, "/player/save"},
        {&URL::guide, "/player/guide"},
        {&URL::sign, "/player/sign"},
        {&URL::createOrder, "/recharge/create"},
        {&URL::notify, "/recharge/notify"},
        {&URL::buy, "/shop/buy"},
        {&URL::friendList, "/friend/list"},
        {&URL::unlockItem, "/shop/unlockItemNon"},
        {&URL::unlockGird, "/shop/unlockGird"},
        {&URL::emailList, "/email/list"},
        {&URL::emailReward, "/email/reward"},
        {&URL::emailQuickGet, "/email/quickget"},
        {&URL::emailQuickDel, "/email/quickdel"},
        {&URL::exchange, "/shop/exchange"},
        {&URL::upPicture, "/player/upPicture"},
        {&URL::like, "/player/like"},
        {&URL::likeRank, "/player/ranking"},
        {&URL::likeRankFind, "/player/find"},
        {&URL::oneRank, "/player/oneranking"},
        {&URL::honor, "/player/honor"},
        {&URL::subscribe, "/player/subscribe"},
        {&URL::watchAd, "/player/lookAd"},
        {&URL::feedback, "/player/feedback"},
        {&URL::relogin, "/player/reLogin"},
        {&URL::logout, "/player/logout"},
        {&URL::greenSign, "/player/firstSign"},
        {&URL::turnTable, "/player/prizeWheels"},
        {&URL::wish, "/player/wish"},
        {&URL::wishInfo, "/player/wishInfo"},
        {&URL::drawWheels, "/player/drawWheels"},
        {&URL::suitDiscount, "/shop/suitDiscount"},
        {&URL::orderList, "/task/list"},
        {&URL::orderReward, "/task/reward"},
        {&URL::taskUpdate, "/task/update"},
        {&URL::list, "/order/list"},
        {&URL::listReward, "/order/reward"},
        {&URL::report, "/report/ad"},
        {&URL::barInfo, "/restaurant/info"},
        {&URL::income, "/restaurant/income"},
        {&URL::food, "/restaurant/food"},
        {&URL::unlock, "/restaurant/unlock"},
        {&URL::use, "/restaurant/use"},
        {&URL::getIncome, "/restaurant/getIncome"},
        {&URL::exchangeList, "/restaurant/exchangeList"},
        {&URL::exchangeCatCoin, "/restaurant/exchange"},
        {&URL::orderFood, "/restaurant/orderFood"},
        {&URL::payFood, "/restaurant/payFood"},
        {&URL::foodEarning, "/restaurant/foodEarning"},
        {&URL::guideBar, "/restaurant/guide"},
    }};
    return fields;
}

// Returns a pointer to the field, not its text, so null can mean "no request" while an empty
// string remains a possible address. The switch has no default, which lets compilers warn when a
// new event type is not handled.
const std::string* FieldOf(EventType type) {
    switch (type) {
    case EventType::Code:
        return &URL::code;
    case EventType::Heart:
        return &URL::heart;
    case EventType::Login:
        return &URL::login;
    case EventType::Bind:
        return &URL::bind;
    case EventType::ModifyName:
        return &URL::modifyName;
    case EventType::ModifyAvatar:
        return &URL::modifyAvatar;
    case EventType::ModifyCountry:
        return &URL::modifyCountry;
    case EventType::Save:
        return &URL::save;
    // Room saves go to the same address as the other saves, so the address alone does not tell the
    // two types apart.
    case EventType::SaveRoom:
        return &URL::save;
    case EventType::Guide:
        return &URL::guide;
    case EventType::Sign:
        return &URL::sign;
    case EventType::CreateOrder:
        return &URL::createOrder;
    case EventType::Notify:
        return &URL::notify;
    case EventType::Buy:
        return &URL::buy;
    case EventType::FriendList:
        return &URL::friendList;
    case EventType::UnlockItem:
        return &URL::unlockItem;
    case EventType::UnlockGird:
        return &URL::unlockGird;
    case EventType::EmailList:
        return &URL::emailList;
    case EventType::EmailReward:
        return &URL::emailReward;
    case EventType::EmailQuickGet:
        return &URL::emailQuickGet;
    case EventType::EmailQuickDel:
        return &URL::emailQuickDel;
    case EventType::Exchange:
        return &URL::exchange;
    case EventType::UpPicture:
        return &URL::upPicture;
    case EventType::Like:
        return &URL::like;
    case EventType::LikeRank:
        return &URL::likeRank;
    case EventType::LikeRankFind:
        return &URL::likeRankFind;
    case EventType::OneRank:
        return &URL::oneRank;
    case EventType::Honor:
        return &URL::honor;
    case EventType::Subscribe:
        return &URL::subscribe;
    case EventType::WatchAd:
        return &URL::watchAd;
    case EventType::Feedback:
        return &URL::feedback;
    case EventType::Relogin:
        return &URL::relogin;
    case EventType::Logout:
        return &URL::logout;
    case EventType::GreenSign:
        return &URL::greenSign;
    case EventType::WishInfo:
        return &URL::wishInfo;
    case EventType::Wish:
        return &URL::wish;
    case EventType::OrderList:
        return &URL::orderList;
    case EventType::OrderReward:
        return &URL::orderReward;
    case EventType::List:
        return &URL::list;
    case EventType::ListReward:
        return &URL::listReward;
    case EventType::TurnTable:
        return &URL::turnTable;
    case EventType::DrawWheels:
        return &URL::drawWheels;
    case EventType::suitDiscount:
        return &URL::suitDiscount;
    case EventType::Report:
        return &URL::report;
    case EventType::TaskUpdate:
        return &URL::taskUpdate;
    case EventType::BarInfo:
        return &URL::barInfo;
    case EventType::Income:
        return &URL::income;
    case EventType::GetIncome:
        return &URL::getIncome;
    case EventType::Food:
        return &URL::food;
    case EventType::Unlock:
        return &URL::unlock;
    case EventType::Use:
        return &URL::use;
    // The names cross over here: ExchangeCatCoin asks for the list of offers, while
    // DiamondExchangeCatCoin below uses the field named `exchangeCatCoin`, which performs the
    // exchange.
    case EventType::ExchangeCatCoin:
        return &URL::exchangeList;
    case EventType::DiamondExchangeCatCoin:
        return &URL::exchangeCatCoin;
    case EventType::OrderFood:
        return &URL::orderFood;
    case EventType::PayFood:
        return &URL::payFood;
    case EventType::FoodEarning:
        return &URL::foodEarning;
    case EventType::GuideBar:
        return &URL::guideBar;
    case EventType::GetUrl:
        return &URL::geturl;
    // These events stay inside the game; GetUrl() turns the null into an empty optional.
    case EventType::AdsRewardError:
    case EventType::RequestError:
    case EventType::PaySuccess:
    case EventType::RemoveAds:
    case EventType::Subscription:
    case EventType::DataLoaded:
    case EventType::NetDataLoaded:
    case EventType::LoginedOpenPanel:
        return nullptr;
    }
    // Reached only by a value that matches no enumerator, such as a number cast to EventType.
    return nullptr;
}

} // namespace

// Reads the sources from weakest to strongest: the file first, then the command line over it.
// Without a world, or when the file is missing or can't be parsed, both fields stay empty, yet the
// command line can still supply the base. `geturl` comes from the file alone.
URL::Settings URL::Configured() {
    Settings settings;
    engine::World* world = engine::World::CurrentOrNull();
    if (world != nullptr) {
        if (auto file = world->resources().Load<engine::TextAsset>(SettingsFile)) {
            auto read = engine::json::FromJson<ServerSettings>(file->text());
            if (read) {
                settings.serverUrl = read.Value().serverUrl;
                settings.geturl = read.Value().geturl;
            } else {
                engine::Debug::LogError(fmt::format("{}: {}", SettingsFile, read.Error()));
            }
        }
    }
    if (engine::Runtime* runtime = engine::Runtime::Current(); runtime != nullptr) {
        const std::string& given = runtime->application().serverUrl;
        // An empty option counts as not given, so it does not wipe out the address from the file.
        if (!given.empty()) {
            settings.serverUrl = given;
        }
    }
    return settings;
}

// Runs on each getter and GetUrl() call, so the settings are read each time but the strings are
// rebuilt only when needed. `geturl` is refreshed only together with a rebuild.
void URL::EnsureBuilt() {
    Settings settings = Configured();
    if (!built_ || settings.serverUrl != base_) {
        // An empty base is still built, leaving bare paths such as "/player/login". As `base_`
        // then equals the empty setting, later calls skip this block and the warning is not
        // repeated.
        if (settings.serverUrl.empty()) {
            engine::Debug::LogWarning(fmt::format(
                "URL: no server address: neither --server nor \"serverUrl\" in {}", SettingsFile));
        }
        Build(settings.serverUrl);
        geturl = std::move(settings.geturl);
    }
}

// Replaces every path field, including values assigned from outside. With base "S/", the row
// "/player/login" gives "S//player/login".
void URL::Build(const std::string& base) {
    base_ = base;
    for (const auto& [field, path] : PathFields()) {
        *field = fmt::format("{0}{1}", base_, path);
    }
    built_ = true;
}

const std::string& URL::Url() {
    EnsureBuilt();
    return base_;
}

void URL::Url(const std::string& /*value*/) {}

void URL::Init() {
    // The getter may already have built the fields; this second pass makes the rebuild
    // unconditional. The argument refers to `base_` itself, so the assignment in Build() is a
    // self-assignment that leaves the text unchanged.
    Build(Url());
}

std::optional<std::string> URL::GetUrl(EventType type) {
    EnsureBuilt();
    const std::string* field = FieldOf(type);
    if (field == nullptr) {
        return std::nullopt;
    }
    // The caller gets a copy, which a later rebuild does not alter, unlike the reference returned
    // by Url().
    return *field;
}

} // namespace zereziv
