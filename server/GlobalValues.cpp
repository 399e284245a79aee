/*
 * Builds the typed tuning values from the key and text rows of the "global" table, at startup, so
 * that a bad table stops the server instead of a later request. From first indexes the rows by
 * key, then hands that map to one parser per text form: a single number, a pair split by '#', or a
 * comma list. Each parser rests on Whole and turns its empty result into a StartupError with the
 * key and the text found.
 */
#include "server/GlobalValues.h"

#include "server/StartupError.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

namespace {

// Accepts the text only if the number uses it up to the last character. "12" gives 12, while
// "12.5" stops at the point and " 12", "+12" and a value beyond 32 bits fail in from_chars; these
// give nullopt.
std::optional<std::int32_t> Whole(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The game reads these with a whole-number parse of the text; a decimal point would make it fail.
std::int32_t Number(const std::map<std::string, std::string, std::less<>>& values, std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) {
        throw StartupError(fmt::format("table \"global\": key \"{}\" is missing", key));
    }
    auto value = Whole(found->second);
    // Zero passes here, unlike in the exchange rates and gold steps, where amounts must be
    // positive.
    if (!value || *value < 0) {
        throw StartupError(
            fmt::format("table \"global\": \"{}\" is \"{}\", not a whole number", key, found->second));
    }
    return *value;
}

GlobalValues::Rate ExchangeRate(const std::map<std::string, std::string, std::less<>>& values,
                                std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) {
        throw StartupError(fmt::format("table \"global\": key \"{}\" is missing", key));
    }
    std::string_view text = found->second;
    auto hash = text.find('#');
    auto diamond = hash == std::string_view::npos ? std::nullopt : Whole(text.substr(0, hash));
    // The second part runs to the end of the text, so "10#500" gives 10 and 500, but "10#500#1" is
    // refused because Whole stops at the second '#'.
    auto amount = hash == std::string_view::npos ? std::nullopt : Whole(text.substr(hash + 1));
    if (!diamond || !amount || *diamond <= 0 || *amount <= 0) {
        throw StartupError(
            fmt::format("table \"global\": \"{}\" is \"{}\", not \"diamonds#amount\"", key, text));
    }
    return {*diamond, *amount};
}

std::vector<std::int32_t> GoldSteps(const std::map<std::string, std::string, std::less<>>& values) {
    auto found = values.find("advertisingGold");
    if (found == values.end()) {
        throw StartupError("table \"global\": key \"advertisingGold\" is missing");
    }
    std::vector<std::int32_t> steps;
    std::string_view text = found->second;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        // For the last piece the count is npos, which substr reads as the rest of the text.
        // "50,80" yields 50, then 80. A trailing comma leaves an empty last piece, which Whole
        // refuses, so the returned list has at least one entry.
        auto piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        auto value = Whole(piece);
        if (!value || *value <= 0) {
            throw StartupError(fmt::format(
                "table \"global\": \"advertisingGold\" is \"{}\", not a comma list of amounts", text));
        }
        steps.push_back(*value);
        if (comma == std::string_view::npos) {
            return steps;
        }
        start = comma + 1;
    }
}

} // namespace

GlobalValues GlobalValues::From(const std::vector<Global>& rows) {
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& row : rows) {
        // emplace leaves an existing key alone and reports it, so a repeated key fails even if
        // none of the values below use it.
        if (!values.emplace(row.key, row.param1).second) {
            throw StartupError(fmt::format("table \"global\": key \"{}\" is listed twice", row.key));
        }
    }
    GlobalValues globals;
    globals.advertisingGold = GoldSteps(values);
    globals.advertisingPaper = Number(values, "advertisingPaper");
    // The order is the exchange kind: kind 1 is at index 0, kind 4 at index 3.
    globals.exchange = {ExchangeRate(values, "exchange1"), ExchangeRate(values, "exchange2"),
                        ExchangeRate(values, "exchangePaper01"), ExchangeRate(values, "exchangePaper02")};
    globals.signReward = Number(values, "signReward");
    globals.orderReward = Number(values, "orderReward");
    globals.hangUpIncome = Number(values, "hangUpIncome");
    globals.mealTime = Number(values, "mealTime");
    globals.namePay = Number(values, "namePay");
    globals.nameCharacter1 = Number(values, "nameCharacter1");
    globals.nameCharacter2 = Number(values, "nameCharacter2");
    globals.feedbackLength = Number(values, "feedbackLength");
    globals.commentGet = Number(values, "commentGet");
    globals.guildsuitid = Number(values, "guildsuitid");
    // Equal bounds are allowed; reversed ones would leave no name length that fits both.
    if (globals.nameCharacter1 > globals.nameCharacter2) {
        throw StartupError("table \"global\": \"nameCharacter1\" is above \"nameCharacter2\"");
    }
    return globals;
}

} // namespace zereziv::server
