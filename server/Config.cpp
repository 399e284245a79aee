/*
 * Turns a JSON object into a checked Config, or throws StartupError at the first rule broken.
 * FromFile hands the file's bytes to FromText, which starts from the defaults, looks each JSON
 * name up in kKeys and lets Apply check and store that one value by its kind. EscapesAreKnown and
 * CheckShapes then look at the finished Config, so a rule that spans several settings sees their
 * final values, defaults included, in whatever order the file lists them.
 */
#include "server/Config.h"

#include "server/RewardText.h"
#include "server/StartupError.h"
#include "server/StrictRequest.h"

#include "engine/io/json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

namespace zereziv::server {

namespace {

using nlohmann::ordered_json;

// Holds no upper bound: Apply takes the largest 32-bit value for every key of this kind.
struct IntKey {
    std::int32_t Config::*member;
    std::int32_t lowest;
};
// Both bounds are inclusive and belong to the key, since a 64-bit setting may need a limit well
// below what its type can hold.
struct LongKey {
    std::int64_t Config::*member;
    std::int64_t lowest;
    std::int64_t highest;
};
struct TextKey {
    std::string Config::*member;
};
struct BoolKey {
    bool Config::*member;
};
struct ChanceKey {
    double Config::*member;
};
// A structured value read by the strict request rules.
struct RecordKey {
    // Plain member pointers to different record types would each need their own alternative in
    // Key; a function pointer hides the type. A reader reports failure only through reason, which
    // must stay empty on success.
    void (*read)(Config& config, const ordered_json& value, std::string& reason);
};

// The alternative held by target selects the check in Apply, so a setting's kind and limits are
// stated once, in its table row.
struct Key {
    const char* name;
    std::variant<IntKey, LongKey, TextKey, BoolKey, ChanceKey, RecordKey> target;
};

// Instantiated once for each structured setting, with the record type deduced from the member
// itself. The member is assigned only after the whole value has been read, so a failed read leaves
// it as it was.
template <auto Member> void ReadRecord(Config& config, const ordered_json& value, std::string& reason) {
    using Value = std::remove_reference_t<decltype(config.*Member)>;
    if (auto read = StrictRequest::Read<Value>(value, reason)) {
        config.*Member = std::move(*read);
    } else if (reason.empty()) {
        // Apply recognises failure by a non-empty reason, so a failed read without one gets this
        // text; otherwise the bad value would be skipped silently and the default kept.
        reason = "has the wrong shape";
    }
}

// The token times stop at a quarter of this: two of them added together reach at most half the
// range, which leaves room to add a clock time without overflow.
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

// A setting can be read from the file only if it has a row here. Names must be unique, as the
// lookup keeps the last match. Bounds here judge one value alone; rules about lists or several
// settings belong in CheckShapes.
const Key kKeys[] = {
    {"start_gold", IntKey{&Config::startGold, 0}},
    {"start_diamond", IntKey{&Config::startDiamond, 0}},
    {"start_ticket", IntKey{&Config::startTicket, 0}},
    {"video_cap", IntKey{&Config::videoCap, 0}},
    {"free_likes", IntKey{&Config::freeLikes, 0}},
    {"notice", TextKey{&Config::notice}},
    {"day_offset_s", LongKey{&Config::dayOffsetS, -86399, 86399}},
    {"token_idle_ttl_s", LongKey{&Config::tokenIdleTtlS, 1, kLongMax / 4}},
    {"token_max_ttl_s", LongKey{&Config::tokenMaxTtlS, 1, kLongMax / 4}},
    {"token_grace_s", LongKey{&Config::tokenGraceS, 0, kLongMax / 4}},
    {"allow_bind_switch", BoolKey{&Config::allowBindSwitch}},
    {"welcome_mail", RecordKey{&ReadRecord<&Config::welcomeMail>}},
    {"tasks", RecordKey{&ReadRecord<&Config::tasks>}},
    {"timed_orders", RecordKey{&ReadRecord<&Config::timedOrders>}},
    {"timed_orders_active", IntKey{&Config::timedOrdersActive, 0}},
    {"timed_order_gap_s", LongKey{&Config::timedOrderGapS, 0, 30 * 86400}},
    {"wish_ad_limit", IntKey{&Config::wishAdLimit, 0}},
    {"wish_interval_s", LongKey{&Config::wishIntervalS, 0, 86400}},
    {"wish_piece_chance", ChanceKey{&Config::wishPieceChance}},
    {"wish_rewards", RecordKey{&ReadRecord<&Config::wishRewards>}},
    {"wheel_prizes", RecordKey{&ReadRecord<&Config::wheelPrizes>}},
    {"wheel_interval_s", LongKey{&Config::wheelIntervalS, 0, 86400}},
    {"wheel_dup_gold", IntKey{&Config::wheelDupGold, 0}},
    {"like_tiers", RecordKey{&ReadRecord<&Config::likeTiers>}},
    {"like_mail_title", TextKey{&Config::likeMailTitle}},
    {"like_mail_text", TextKey{&Config::likeMailText}},
    {"cafe_start_money", IntKey{&Config::cafeStartMoney, 0}},
    {"cafe_start_facilities", RecordKey{&ReadRecord<&Config::cafeStartFacilities>}},
    {"cafe_start_foods", RecordKey{&ReadRecord<&Config::cafeStartFoods>}},
    {"cafe_start_customers", RecordKey{&ReadRecord<&Config::cafeStartCustomers>}},
    {"cafe_income_base", IntKey{&Config::cafeIncomeBase, 0}},
    {"cafe_income_cap", IntKey{&Config::cafeIncomeCap, 0}},
    {"food_unlocks_customer", RecordKey{&ReadRecord<&Config::foodUnlocksCustomer>}},
    {"cafe_free_exchanges", IntKey{&Config::cafeFreeExchanges, 0}},
    {"cafe_video_exchanges", IntKey{&Config::cafeVideoExchanges, 0}},
    {"cafe_exchange_money", IntKey{&Config::cafeExchangeMoney, 0}},
    {"cafe_diamond_offer", RecordKey{&ReadRecord<&Config::cafeDiamondOffer>}},
};

// Never returns, so callers need no else or return after it, and the code below a failed check can
// rely on the rule it enforces.
[[noreturn]] void Refuse(std::string_view key, std::string_view rule) {
    throw StartupError(fmt::format("server config: \"{}\" {}", key, rule));
}

// The client unescapes the notice itself; any other backslash sequence would reach the player raw.
bool EscapesAreKnown(std::string_view text) {
    // Sees the text after JSON decoding: the file must write two backslashes and an n to give the
    // client its escape, while a JSON \n is already a line break here and passes as an ordinary
    // character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            continue;
        }
        if (i + 1 == text.size()) {
            return false;
        }
        char next = text[i + 1];
        if (next != 'n' && next != 't' && next != 'r' && next != '\\') {
            return false;
        }
        // Steps over the escaped character so that it is not taken for a new escape. With two
        // backslashes and then x, the pair is consumed and x is plain text; without the step, the
        // second backslash would pair with x and be refused.
        ++i;
    }
    return true;
}

// For a lowest of 1, a plain 0 can get through the reader and is stopped by the second test. That
// test must come last, because number is meaningful only after a successful read.
bool ReadInRange(const ordered_json& value, std::int64_t lowest, std::int64_t highest, std::int64_t& number) {
    // The reader bounds a number without a sign only from above, so the lower bound is checked here.
    return engine::json::ReadSigned(value, lowest, highest, number) && number >= lowest;
}

// Picks the branch at compile time from the kind of key, and stores nothing until the value has
// passed. The final else handles LongKey, so a new kind of key needs its own branch above it.
void Apply(Config& config, const Key& key, const ordered_json& value) {
    std::visit(
        [&](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, RecordKey>) {
                std::string reason;
                target.read(config, value, reason);
                if (!reason.empty()) {
                    Refuse(key.name, reason);
                }
            } else if constexpr (std::is_same_v<Target, BoolKey>) {
                if (!value.is_boolean()) {
                    Refuse(key.name, "must be true or false");
                }
                config.*target.member = value.get<bool>();
            } else if constexpr (std::is_same_v<Target, ChanceKey>) {
                double chance = 0;
                // Written as a negated "inside the range" so that a NaN, for which both
                // comparisons are false, is refused too.
                if (!engine::json::ReadDouble(value, chance) || !(chance >= 0.0 && chance <= 1.0)) {
                    Refuse(key.name, "must be a number from 0 to 1");
                }
                config.*target.member = chance;
            } else if constexpr (std::is_same_v<Target, TextKey>) {
                if (!value.is_string()) {
                    Refuse(key.name, "must be a string");
                }
                config.*target.member = value.get<std::string>();
            } else if constexpr (std::is_same_v<Target, IntKey>) {
                std::int64_t number = 0;
                if (!ReadInRange(value, target.lowest, std::numeric_limits<std::int32_t>::max(), number)) {
                    Refuse(key.name, fmt::format("must be an integer from {} to {}", target.lowest,
                                                 std::numeric_limits<std::int32_t>::max()));
                }
                // The cast cannot change the number, because the range just checked ends at the
                // largest 32-bit value.
                config.*target.member = static_cast<std::int32_t>(number);
            } else {
                std::int64_t number = 0;
                if (!ReadInRange(value, target.lowest, target.highest, number)) {
                    Refuse(key.name,
                           fmt::format("must be an integer from {} to {}", target.lowest, target.highest));
                }
                config.*target.member = number;
            }
        },
        key.target);
}

// Digits only and at least one: "71001" passes, while "", "-1" and "7 1" fail. The length is not
// limited.
bool IsDecimalText(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The panels a task's go button may open: ones that exist for the whole scene and open without set-up,
// plus -1, the social binding.
constexpr std::int32_t kTaskTargets[] = {-1, 0, 1, 6, 9, 13, 15, 16, 18, 19, 24, 25, 27, 29, 30, 33};

void CheckTasks(const Config& config) {
    std::vector<std::int32_t> ids;
    for (const auto& task : config.tasks) {
        std::string where = fmt::format("task {}", task.id);
        // Each id is compared with those of the tasks before it, so of two tasks sharing an id the
        // second one is named in the error.
        if (task.id <= 0 || std::find(ids.begin(), ids.end(), task.id) != ids.end()) {
            Refuse("tasks", where + ": ids are positive and unique");
        }
        ids.push_back(task.id);
        if (!IsDecimalText(task.name)) {
            Refuse("tasks", where + ": name is the number of a language text");
        }
        if (std::find(std::begin(kTaskTargets), std::end(kTaskTargets), task.eventTarget) ==
            std::end(kTaskTargets)) {
            Refuse("tasks", fmt::format("{}: eventTarget {} is not a panel the game opens safely", where,
                                        task.eventTarget));
        }
        if (task.targetValue < 1) {
            Refuse("tasks", where + ": targetValue must be at least 1");
        }
        auto reward = RewardText::Parse(task.reward);
        // A task pays exactly one item: "1*200" passes, but "0*5;1*100", which a timed order may
        // carry, holds two and is refused.
        if (!reward || reward->size() != 1) {
            Refuse("tasks", where + ": reward must be one item \"t*n\"");
        }
        if (!Config::IsTaskEvent(task.event)) {
            Refuse("tasks", fmt::format("{}: \"{}\" is not an event of this server", where, task.event));
        }
    }
}

// Also judges defaults the file did not touch, so changing one setting can make another one fail.
// Tests on a parsed reward first check that parsing worked, as there is nothing to look into
// otherwise.
void CheckShapes(const Config& config) {
    if (!RewardText::Parse(config.welcomeMail.reward)) {
        Refuse("welcome_mail", "reward must be \"t*n;t*n\" with t 0 to 2 and n above 0");
    }
    CheckTasks(config);
    for (const auto& order : config.timedOrders) {
        auto reward = RewardText::Parse(order.reward);
        if (!reward || reward->empty() || order.duration <= 0 || !IsDecimalText(order.title) ||
            !IsDecimalText(order.desc)) {
            Refuse("timed_orders", "each needs text numbers, a reward and a positive duration");
        }
    }
    // An empty list is accepted only together with an active count of 0. A file that empties
    // timed_orders alone is refused, because the default count is 2.
    if (config.timedOrdersActive > 0 && config.timedOrders.empty()) {
        Refuse("timed_orders", "is empty while timed_orders_active is not 0");
    }
    if (config.wishRewards.empty()) {
        Refuse("wish_rewards", "needs at least one reward");
    }
    // Every weight must be above 0, so with the list not empty the weights have a positive sum to
    // draw from.
    for (const auto& reward : config.wishRewards) {
        if (reward.type < 0 || reward.type > 2 || reward.amount <= 0 || reward.weight <= 0) {
            Refuse("wish_rewards", "each is a currency 0 to 2 with a positive amount and weight");
        }
    }
    if (config.wheelPrizes.size() != 8) {
        Refuse("wheel_prizes", "must list exactly the 8 slots of the wheel");
    }
    for (const auto& prize : config.wheelPrizes) {
        // The last test compares two conditions that must agree. {3, 1, 1004, 5} has both true and
        // passes, {1, 100, 0, 20} has both false and passes, but {3, 1, 0, 5} names no item and is
        // refused.
        if (prize.itemId < 0 || prize.itemId > 3 || prize.count <= 0 || prize.weight <= 0 ||
            (prize.itemId == 3) != (prize.item > 0)) {
            Refuse("wheel_prizes", "each is itemId 0 to 3 with a positive count and weight, and an item "
                                   "exactly for itemId 3");
        }
    }
    // Starting at 0 makes 1 the lowest place allowed. {1, 1}, {2, 3}, {4, 10} passes; {1, 3}, {3,
    // 5} fails because 3 is not above the previous last place. Gaps between tiers are accepted,
    // and so is an empty table.
    std::int32_t previous = 0;
    for (const auto& tier : config.likeTiers) {
        if (tier.first <= previous || tier.last < tier.first) {
            Refuse("like_tiers", "places must ascend without overlap, from 1");
        }
        previous = tier.last;
    }
    for (const auto& facility : config.cafeStartFacilities) {
        if (facility.status != 1 && facility.status != 2) {
            Refuse("cafe_start_facilities", "status is 1 (owned) or 2 (in use)");
        }
    }
    if (config.cafeStartFoods.empty() || config.cafeStartCustomers.empty()) {
        // Names the list that is at fault; when both are empty, the foods are reported.
        Refuse(config.cafeStartFoods.empty() ? "cafe_start_foods" : "cafe_start_customers",
               "must not be empty: the cafe floor needs one");
    }
    if (config.cafeExchangeMoney <= 0 || config.cafeDiamondOffer.diamond <= 0 ||
        config.cafeDiamondOffer.money <= 0) {
        Refuse("cafe_diamond_offer", "offers give and ask positive amounts");
    }
}

} // namespace

// Compares the exact spelling, case included, so an empty or differently written name is not an
// event.
bool Config::IsTaskEvent(std::string_view event) {
    for (auto known : kTaskEvents) {
        if (known == event) {
            return true;
        }
    }
    return false;
}

// Works on a local Config, so a throw at any point leaves the caller with no half-filled settings.
Config Config::FromText(std::string_view text) {
    ordered_json tree;
    std::string error;
    if (!engine::json::ParseText(text, tree, error)) {
        throw StartupError("server config: " + error);
    }
    if (!tree.is_object()) {
        throw StartupError("server config: expected a JSON object");
    }
    Config config;
    for (const auto& [name, value] : tree.items()) {
        const Key* key = nullptr;
        for (const auto& candidate : kKeys) {
            if (name == candidate.name) {
                key = &candidate;
            }
        }
        if (key == nullptr) {
            // A misspelt name stops the start here instead of leaving its setting quietly at the
            // default.
            Refuse(name, "is not a setting of this server");
        }
        Apply(config, *key, value);
    }
    if (!EscapesAreKnown(config.notice)) {
        Refuse("notice", "may hold a backslash only in \\n, \\t, \\r and \\\\");
    }
    CheckShapes(config);
    return config;
}

Config Config::FromFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on every platform, so the parser sees exactly what
    // the file holds. An empty file is not an error here: it reaches FromText as empty text.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw StartupError("server config: cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

} // namespace zereziv::server
