/*
 * Answers the cat cafe's requests: the overview, idle income, unlocks, facility choice, coin
 * exchange, meals and the cafe tutorial. A handler reads its body first and refuses a malformed
 * one, then makes sure the cafe exists (Food alone skips this), checks the request, writes the
 * rows and replies with fresh totals. Cat coins are changed through Cafe::AddMoney and
 * Cafe::SpendMoney, which keep the limits. Two flows span several requests: an exchange offer is
 * stored when shown and cleared when accepted, and a meal is stored when ordered and paid by a
 * later FoodEarning.
 */
#include "server/CafeHandlers.h"

#include "server/Cafe.h"
#include "server/ReplyCode.h"
#include "server/Wallet.h"

#include "net/messages/BackMsgCafe.h"
#include "net/messages/SendMsgAccount.h"
#include "net/messages/SendMsgCafe.h"

#include <fmt/format.h>

#include <algorithm>

namespace zereziv::server {

namespace {

// Both ends are inclusive.
constexpr std::int32_t kFirstTable = 7;
constexpr std::int32_t kLastTable = 12;
constexpr std::int32_t kFacility = 0;
constexpr std::int32_t kFood = 1;
constexpr std::int32_t kVideoOffer = 1;

// Free and diamond offers both have type 0 and are told apart by the diamond price; only the video
// offer has a type of its own.
struct Offer {
    std::int32_t type = 0;
    std::int32_t diamond = 0;
    std::int32_t money = 0;
};

// The stored offer, or the day's next one (stored then).
Offer OfferOfTheDay(Call& call) {
    auto& db = call.state.db;
    const auto& config = call.state.config;
    auto select = db.Prepare(
        "SELECT offer_type, offer_diamond, offer_money, free_ex, video_ex FROM cafe WHERE pid = ?");
    select.Bind(1, call.pid);
    // The result is not tested because both callers run Cafe::Ensure first, so the row is there.
    select.Step();
    // A stored offer is returned unchanged until it is accepted, so the exchange charges the price
    // the player was shown.
    if (!select.IsNull(0)) {
        return {static_cast<std::int32_t>(select.Int(0)), static_cast<std::int32_t>(select.Int(1)),
                static_cast<std::int32_t>(select.Int(2))};
    }
    // The diamond offer is the fallback once the free and video exchanges are used up. With limits
    // of 1 free and 2 video, the first exchange is free, the next two need a video and later ones
    // cost diamonds.
    Offer offer{0, config.cafeDiamondOffer.diamond, config.cafeDiamondOffer.money};
    if (select.Int(3) < config.cafeFreeExchanges) {
        offer = {0, 0, config.cafeExchangeMoney};
    } else if (select.Int(4) < config.cafeVideoExchanges) {
        offer = {kVideoOffer, 0, config.cafeExchangeMoney};
    }
    auto store =
        db.Prepare("UPDATE cafe SET offer_type = ?, offer_diamond = ?, offer_money = ? WHERE pid = ?");
    store.Bind(1, offer.type).Bind(2, offer.diamond).Bind(3, offer.money).Bind(4, call.pid);
    store.Run();
    return offer;
}

// Meals of a table, oldest first: id, food, ordered at.
struct Meal {
    std::int64_t id = 0;
    std::int32_t food = 0;
    std::int64_t orderedAt = 0;
};

// OrderFood relies on the ascending id order to drop the oldest meals. Paid meals stay in the
// table but are left out here.
std::vector<Meal> UnpaidMeals(Db& db, std::int32_t pid, std::int32_t tableType) {
    auto select =
        db.Prepare("SELECT id, food_id, ordered_at FROM cafe_meals WHERE pid = ? AND table_type = ? AND "
                   "paid = 0 ORDER BY id");
    select.Bind(1, pid).Bind(2, tableType);
    std::vector<Meal> meals;
    while (select.Step()) {
        meals.push_back({select.Int(0), static_cast<std::int32_t>(select.Int(1)), select.Int(2)});
    }
    return meals;
}

} // namespace

Envelope CafeHandlers::BarInfo(Call& call) {
    if (!call.Read<SendMsg::BarInfo>()) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    Cafe::Ensure(state, call.pid, call.now);
    BackMsg::BarInfo::Data data;
    data.diamond = Wallet::Total(db, call.pid, Wallet::kDiamond);
    data.money = Cafe::Money(db, call.pid);
    data.star = Cafe::Stars(state, call.pid);
    data.income = Cafe::IncomeWaiting(state, call.pid, call.now);
    data.food = Cafe::Foods(db, call.pid);
    data.consumer = Cafe::Customers(db, call.pid);
    for (const auto& owned : Cafe::Facilities(db, call.pid)) {
        // A facility missing from the content tables is left out, since its type is not known.
        if (const Facility* facility = state.content.FindFacility(owned.id)) {
            data.ornament.push_back({facility->type, owned.id, owned.status});
        }
    }
    for (auto table = kFirstTable; table <= kLastTable; ++table) {
        if (Cafe::TableInUse(state, call.pid, table)) {
            // The number is the count of unpaid meals, not coins, and includes meals that are not
            // due yet. A table in use without meals is listed with 0.
            data.tableEarning.push_back(
                {table, static_cast<std::int32_t>(UnpaidMeals(db, call.pid, table).size())});
        }
    }
    auto guide = db.Prepare("SELECT guide FROM cafe WHERE pid = ?");
    guide.Bind(1, call.pid);
    // Cafe::Ensure above guarantees the row. It does not write this column, which GuideBar sets to
    // 1.
    guide.Step();
    data.guide = static_cast<std::int32_t>(guide.Int(0));
    return Envelope::Ok(data);
}

Envelope CafeHandlers::Income(Call& call) {
    if (!call.Read<SendMsg::Income>()) {
        return call.RefuseMalformed();
    }
    Cafe::Ensure(call.state, call.pid, call.now);
    // Only shows the amount; the income goes on growing until GetIncome collects it.
    return Envelope::Ok(BackMsg::Income::Data{Cafe::IncomeWaiting(call.state, call.pid, call.now),
                                              Cafe::IncomeCap(call.state, call.pid)});
}

Envelope CafeHandlers::GetIncome(Call& call) {
    auto request = call.Read<SendMsg::GetIncome>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != 0 && request->type != 1) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 a plain collect, 1 after a video");
    }
    auto& state = call.state;
    Cafe::Ensure(state, call.pid, call.now);
    // Read before the reset below, which would bring it down to 0.
    std::int64_t waiting = Cafe::IncomeWaiting(state, call.pid, call.now);
    // The factor applies after the cap, so a collect after a video can pay more than the cap: 150
    // waiting with a factor of 2 gives 300.
    std::int64_t times = request->type == 1 ? state.content.globals().hangUpIncome : 1;
    auto reset = state.db.Prepare("UPDATE cafe SET income_since = ? WHERE pid = ?");
    // Counting restarts from now, so the fraction of a coin that rounding dropped is not carried
    // over.
    reset.Bind(1, call.now).Bind(2, call.pid);
    reset.Run();
    return Envelope::Ok(BackMsg::GetIncome::Data{Cafe::AddMoney(state.db, call.pid, waiting * times)});
}

Envelope CafeHandlers::Food(Call& call) {
    if (!call.Read<SendMsg::Food>()) {
        return call.RefuseMalformed();
    }
    auto select = call.state.db.Prepare("SELECT money FROM cafe WHERE pid = ?");
    select.Bind(1, call.pid);
    // Without a cafe the reply shows the configured start money, the amount Cafe::Ensure would
    // give, and creates nothing.
    auto money = select.Step() ? static_cast<std::int32_t>(select.Int(0)) : call.state.config.cafeStartMoney;
    return Envelope::Ok(BackMsg::Food::Data{money});
}

Envelope CafeHandlers::Unlock(Call& call) {
    auto request = call.Read<SendMsg::Unlock>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != kFacility && request->type != kFood) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 a facility, 1 a food");
    }
    auto& state = call.state;
    auto& db = state.db;
    Cafe::Ensure(state, call.pid, call.now);
    std::int32_t unlock = 0;
    std::int32_t price = 0;
    bool owned = false;
    if (request->type == kFacility) {
        const Facility* facility = state.content.FindFacility(request->id);
        if (facility == nullptr) {
            return call.Refuse(ReplyCode::UnknownId,
                               fmt::format("facility {} is not in the table", request->id));
        }
        unlock = facility->unlock;
        price = facility->price;
        auto facilities = Cafe::Facilities(db, call.pid);
        owned = std::any_of(facilities.begin(), facilities.end(),
                            [&](const auto& f) { return f.id == request->id; });
    } else {
        // The word struct is needed because the handler named Food hides the type of that name
        // inside this class.
        const struct Food* food = state.content.FindFood(request->id);
        if (food == nullptr) {
            return call.Refuse(ReplyCode::UnknownId, fmt::format("food {} is not in the table", request->id));
        }
        unlock = food->unlock;
        price = food->price;
        auto foods = Cafe::Foods(db, call.pid);
        owned = std::find(foods.begin(), foods.end(), request->id) != foods.end();
    }
    // This check also keeps the plain INSERT below from adding a second row for the same id.
    if (owned) {
        return call.Refuse(ReplyCode::AlreadyDone, "owned already");
    }
    // The stars are a threshold and are not spent; having exactly the needed number is enough.
    if (Cafe::Stars(state, call.pid) < unlock) {
        return call.Refuse(ReplyCode::NoStars, fmt::format("{} stars are needed", unlock));
    }
    // Paying comes last among the checks because it is the one that changes something: a request
    // refused earlier costs no coins.
    if (!Cafe::SpendMoney(db, call.pid, price)) {
        return call.Refuse(ReplyCode::NoCatCoins, fmt::format("the price is {} cat coins", price));
    }
    // Stays 0 when the unlock brings no customer look, as with every facility.
    std::int32_t consumer = 0;
    if (request->type == kFacility) {
        // Status 1 means owned but not in use; the player has to send Use to put it to work.
        auto insert = db.Prepare("INSERT INTO cafe_facilities(pid, facility_id, status) VALUES(?, ?, 1)");
        insert.Bind(1, call.pid).Bind(2, request->id);
        insert.Run();
    } else {
        auto insert = db.Prepare("INSERT INTO cafe_foods(pid, food_id) VALUES(?, ?)");
        insert.Bind(1, call.pid).Bind(2, request->id);
        insert.Run();
        for (const auto& pair : state.config.foodUnlocksCustomer) {
            // The loop does not stop at the first match, so one food can bring several looks. The
            // reply names the last of them.
            if (pair.food == request->id) {
                consumer = pair.customer;
                auto look = db.Prepare("INSERT OR IGNORE INTO cafe_customers(pid, customer_id) VALUES(?, ?)");
                look.Bind(1, call.pid).Bind(2, consumer);
                look.Run();
            }
        }
    }
    // Both totals are read after the writes, so the coins are without the price and the stars
    // include a new facility.
    return Envelope::Ok(BackMsg::Unlock::Data{Cafe::Money(db, call.pid), Cafe::Stars(state, call.pid),
                                              request->type, request->id, consumer});
}

Envelope CafeHandlers::Use(Call& call) {
    auto request = call.Read<SendMsg::Use>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    Cafe::Ensure(state, call.pid, call.now);
    auto facilities = Cafe::Facilities(db, call.pid);
    const Facility* facility = state.content.FindFacility(request->id);
    bool owned =
        std::any_of(facilities.begin(), facilities.end(), [&](const auto& f) { return f.id == request->id; });
    // An owned facility without a content row is refused too, since its type is needed to find the
    // one it replaces.
    if (facility == nullptr || !owned) {
        return call.Refuse(ReplyCode::UnknownId, fmt::format("facility {} is not owned", request->id));
    }
    // One facility of a type in use: the market's groups show one mark each.
    for (const auto& other : facilities) {
        const Facility* row = state.content.FindFacility(other.id);
        // If facility 31 of type 7 is in use and 32 of the same type is requested, 31 goes back to
        // status 1 and 32 gets status 2 below. The requested facility is skipped, so choosing it
        // again leaves it in use.
        if (other.status == 2 && row != nullptr && row->type == facility->type && other.id != request->id) {
            auto release =
                db.Prepare("UPDATE cafe_facilities SET status = 1 WHERE pid = ? AND facility_id = ?");
            release.Bind(1, call.pid).Bind(2, other.id);
            release.Run();
        }
    }
    auto use = db.Prepare("UPDATE cafe_facilities SET status = 2 WHERE pid = ? AND facility_id = ?");
    use.Bind(1, call.pid).Bind(2, request->id);
    use.Run();
    return Envelope::Ok(BackMsg::Use::Data{request->id});
}

Envelope CafeHandlers::ExchangeCatCoin(Call& call) {
    if (!call.Read<SendMsg::ExchangeCatCoin>()) {
        return call.RefuseMalformed();
    }
    Cafe::Ensure(call.state, call.pid, call.now);
    // Asking stores the offer but neither charges nor counts it.
    auto offer = OfferOfTheDay(call);
    return Envelope::Ok(BackMsg::ExchangeCatCoin::Data{offer.type, offer.diamond, offer.money});
}

Envelope CafeHandlers::DiamondExchangeCatCoin(Call& call) {
    if (!call.Read<SendMsg::DiamondExchangeCatCoin>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    Cafe::Ensure(call.state, call.pid, call.now);
    // Works without an earlier ExchangeCatCoin as well: if no offer is stored, one is chosen now.
    auto offer = OfferOfTheDay(call);
    // A refusal here leaves the offer stored, so the player can accept it later at the same price.
    if (!Wallet::Spend(db, call.pid, Wallet::kDiamond, offer.diamond)) {
        return call.Refuse(ReplyCode::NoDiamonds, fmt::format("the offer asks {} diamonds", offer.diamond));
    }
    // The price is tested first because type 0 alone does not separate a diamond offer from a free
    // one.
    const char* counter = offer.diamond > 0           ? "diamond_ex"
                          : offer.type == kVideoOffer ? "video_ex"
                                                      : "free_ex";
    // A column name cannot be bound as a parameter, so it is formatted in from the three literals
    // above. Clearing the offer columns makes the next request choose a new offer from the raised
    // counters.
    auto count =
        db.Prepare(fmt::format("UPDATE cafe SET {0} = {0} + 1, offer_type = NULL, offer_diamond = NULL, "
                               "offer_money = NULL WHERE pid = ?",
                               counter));
    count.Bind(1, call.pid);
    count.Run();
    // Uses the local copy of the offer, as the stored one has just been cleared.
    std::int32_t money = Cafe::AddMoney(db, call.pid, offer.money);
    return Envelope::Ok(
        BackMsg::DiamondExchangeCatCoin::Data{Wallet::Total(db, call.pid, Wallet::kDiamond), money});
}

Envelope CafeHandlers::OrderFood(Call& call) {
    auto request = call.Read<SendMsg::OrderFood>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    Cafe::Ensure(state, call.pid, call.now);
    // The range is needed besides TableInUse, which would also accept a facility in use that is
    // not a table.
    if (request->tableType < kFirstTable || request->tableType > kLastTable ||
        !Cafe::TableInUse(state, call.pid, request->tableType)) {
        return call.Refuse(ReplyCode::UnknownId,
                           fmt::format("no table of type {} is in use", request->tableType));
    }
    auto foods = Cafe::Foods(db, call.pid);
    // A food the player has not unlocked is replaced by the first one gained, not refused: with
    // foods 1 and 4, a request for 9 orders 1. The reply carries the food that was stored.
    std::int32_t food = std::find(foods.begin(), foods.end(), request->foodId) != foods.end()
                            ? request->foodId
                            : foods.front();
    auto insert =
        db.Prepare("INSERT INTO cafe_meals(pid, table_type, food_id, ordered_at) VALUES(?, ?, ?, ?)");
    insert.Bind(1, call.pid).Bind(2, request->tableType).Bind(3, food).Bind(4, call.now);
    insert.Run();
    auto meals = UnpaidMeals(db, call.pid, request->tableType);
    // The list itself does not shrink, so extra counts the rows already deleted. With a limit of 3
    // and 5 unpaid meals, entries 0 and 1 are deleted and the loop ends at 5 > 5. The meal just
    // ordered is last in the list.
    for (std::size_t extra = 0; meals.size() > kMealsPerTable + extra; ++extra) {
        auto drop = db.Prepare("DELETE FROM cafe_meals WHERE id = ?");
        drop.Bind(1, meals[extra].id);
        drop.Run();
    }
    return Envelope::Ok(BackMsg::OrderFood::Data{request->tableType, food});
}

Envelope CafeHandlers::FoodEarning(Call& call) {
    auto request = call.Read<SendMsg::FoodEarning>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    Cafe::Ensure(state, call.pid, call.now);
    auto forced = state.forced.Take(ForcedOutcomes::Kind::CafeEarning);
    // Added to each paid meal, not once per request.
    std::int64_t perMeal = Cafe::Bonus(state, call.pid, 3);
    std::int64_t earned = 0;
    bool paid = false;
    // A table type without meals needs no check of its own: the loop does not run and the reply
    // shows 0 earned.
    for (const auto& meal : UnpaidMeals(db, call.pid, request->tableType)) {
        const struct Food* food = state.content.FindFood(meal.food);
        if (food == nullptr) {
            // The meal stays unpaid, so it keeps its place in the table's count.
            continue;
        }
        // The coin shows only once the food is made and eaten.
        std::int64_t due = meal.orderedAt + food->time + state.content.globals().mealTime;
        // A meal is accepted up to kEarlySeconds before it is due. Ordered at 1000 with a food
        // time of 60 and a meal time of 20, it is due at 1080; with 5 seconds of tolerance it pays
        // from 1075. A forced outcome skips the wait.
        if (!forced && due > call.now + kEarlySeconds) {
            continue;
        }
        // Marking the meal as paid keeps a repeated request from earning it twice.
        auto pay = db.Prepare("UPDATE cafe_meals SET paid = 1 WHERE id = ?");
        pay.Bind(1, meal.id);
        pay.Run();
        earned += food->bonus + perMeal;
        paid = true;
    }
    // The forced sum replaces the whole total, not each meal's share, and only when at least one
    // meal was paid.
    if (forced && paid) {
        earned = *forced;
    }
    // With nothing earned this adds 0 and still returns the current balance for the reply.
    std::int32_t money = Cafe::AddMoney(db, call.pid, earned);
    return Envelope::Ok(
        BackMsg::FoodEarning::Data{request->tableType, money, static_cast<std::int32_t>(earned)});
}

Envelope CafeHandlers::GuideBar(Call& call) {
    if (!call.Read<SendMsg::Guide>()) {
        return call.RefuseMalformed();
    }
    // Without a cafe row the update below would match nothing and the flag would be lost.
    Cafe::Ensure(call.state, call.pid, call.now);
    auto update = call.state.db.Prepare("UPDATE cafe SET guide = 1 WHERE pid = ?");
    update.Bind(1, call.pid);
    update.Run();
    return Envelope::Done();
}

} // namespace zereziv::server
