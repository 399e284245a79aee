/*
 * Cross-checks the tuning values against the loaded tables and throws StartupError at the first
 * rule broken; nothing is repaired or collected. Against looks at the wheel prizes and the like
 * tiers first, then at the start state of a cafe, then at the tutorial's purchases. That order
 * matters: the tutorial check uses facility lookups without a null test, because the cafe check
 * before it has refused unknown ids.
 */
#include "server/ConfigCheck.h"

#include "server/StartupError.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace zereziv::server {

namespace {

// Floor parts that must be shown for the cafe to look whole: the floor, the door and the exit.
constexpr std::int32_t kFloorType = 17;
constexpr std::int32_t kDoorType = 4;
constexpr std::int32_t kExitType = 15;
constexpr std::int32_t kFirstTableType = 7;
constexpr std::int32_t kLastTableType = 12;

// Does not return, so callers may use a looked-up pointer right after the branch that refuses
// null.
[[noreturn]] void Refuse(std::string_view key, std::string_view rule) {
    throw StartupError(fmt::format("server config: \"{}\" {}", key, rule));
}

void CheckCafeStart(const Config& config, const Content& content) {
    std::set<std::int32_t> typesInUse;
    for (const auto& start : config.cafeStartFacilities) {
        const Facility* facility = content.FindFacility(start.id);
        if (facility == nullptr) {
            Refuse("cafe_start_facilities",
                   fmt::format("names facility {}, which is not in \"BarData/facility\"", start.id));
        }
        // The insert runs only for status 2, so owned facilities that are not in use may share a
        // type. Two entries of type 9 with status 2 fail on the second, because insert then
        // reports false.
        if (start.status == 2 && !typesInUse.insert(facility->type).second) {
            Refuse("cafe_start_facilities",
                   fmt::format("puts two facilities of type {} in use", facility->type));
        }
    }
    bool table = false;
    // One type of the range is enough: types 4, 9, 15 and 17 in use pass this test and the next.
    for (auto type = kFirstTableType; type <= kLastTableType; ++type) {
        table = table || typesInUse.count(type) != 0;
    }
    if (!table) {
        Refuse("cafe_start_facilities", "needs a table (type 7 to 12) in use, or no customer can sit");
    }
    for (auto type : {kFloorType, kDoorType, kExitType}) {
        if (typesInUse.count(type) == 0) {
            Refuse("cafe_start_facilities", fmt::format("needs a facility of type {} in use", type));
        }
    }
    for (auto food : config.cafeStartFoods) {
        if (content.FindFood(food) == nullptr) {
            Refuse("cafe_start_foods", fmt::format("names food {}, which is not in \"BarData/food\"", food));
        }
    }
    for (auto customer : config.cafeStartCustomers) {
        if (!content.IsCustomer(customer)) {
            Refuse("cafe_start_customers",
                   fmt::format("names look {}, which is not in \"BarData/customer\"", customer));
        }
    }
    for (const auto& pair : config.foodUnlocksCustomer) {
        if (content.FindFood(pair.food) == nullptr || !content.IsCustomer(pair.customer)) {
            Refuse("food_unlocks_customer",
                   fmt::format("pairs food {} with look {}; one is not in the cafe tables", pair.food,
                               pair.customer));
        }
    }
}

// The tutorial's two purchases, from the start state: they must be possible or the tutorial stalls.
void CheckTutorial(const Config& config, const Content& content) {
    // A group is a run of neighbouring rows with one type, so table order counts: types 1, 1, 2,
    // 2, 1 make three groups, starting at rows 0, 2 and 4.
    std::vector<const Facility*> groupFirsts;
    for (const auto& facility : content.Facilities()) {
        if (groupFirsts.empty() || groupFirsts.back()->type != facility.type) {
            groupFirsts.push_back(&facility);
        }
    }
    // The constants are zero-based indexes, so each size must be greater: index 7 needs eight
    // groups, index 3 four foods. This must stay ahead of the indexing below.
    if (groupFirsts.size() <= ConfigCheck::kTutorialGroup ||
        content.Foods().size() <= ConfigCheck::kTutorialFood) {
        throw StartupError("cafe tables: the tutorial needs eight facility groups and four foods");
    }
    const Facility& facility = *groupFirsts[ConfigCheck::kTutorialGroup];
    const Food& food = content.Foods()[ConfigCheck::kTutorialFood];
    std::int64_t stars = 0;
    bool facilityOwned = false;
    for (const auto& start : config.cafeStartFacilities) {
        // Every start facility adds its stars, whether in use or only owned.
        stars += content.FindFacility(start.id)->star;
        facilityOwned = facilityOwned || start.id == facility.id;
    }
    bool foodOwned = false;
    for (auto id : config.cafeStartFoods) {
        foodOwned = foodOwned || id == food.id;
    }
    std::int64_t money = config.cafeStartMoney;
    if (facilityOwned || stars < facility.unlock || money < facility.price) {
        Refuse("cafe_start_money",
               fmt::format("a new cafe cannot buy facility {}, which the tutorial buys first", facility.id));
    }
    // The food is judged by what the first purchase leaves. With 500 money and 20 stars, a
    // facility of price 300 and 5 stars leaves 200 and 25, so a food of price 200 and unlock 25
    // still passes.
    stars += facility.star;
    money -= facility.price;
    if (foodOwned || stars < food.unlock || money < food.price) {
        Refuse("cafe_start_money",
               fmt::format("a new cafe cannot buy food {} after facility {}, as the tutorial does", food.id,
                           facility.id));
    }
}

} // namespace

void ConfigCheck::Against(const Config& config, const Content& content) {
    for (const auto& prize : config.wheelPrizes) {
        // Only itemId 3 refers to an outfit item; for other prizes the item field is not looked
        // at.
        if (prize.itemId == 3 && content.Item(prize.item) == nullptr) {
            Refuse("wheel_prizes",
                   fmt::format("names item {}, which is not in \"total_zereziv\"", prize.item));
        }
    }
    if (config.likeTiers.size() != content.LikeRewards().size()) {
        Refuse("like_tiers", fmt::format("has {} tiers for the {} rows of \"likedrewad\"",
                                         config.likeTiers.size(), content.LikeRewards().size()));
    }
    CheckCafeStart(config, content);
    CheckTutorial(config, content);
}

} // namespace zereziv::server
