/*
 * Converts reward lists between their text form and items. Parse is all or nothing: one bad piece
 * rejects the whole text. Format writes the form Parse reads, but does not check the items' ranges
 * itself.
 */
#include "server/RewardText.h"

#include <charconv>

namespace zereziv::server {

namespace {

// Accepts one spelling per number: "0" passes, "007" and "+7" do not. Ten digits are the most an
// int32 needs; from_chars still refuses 2147483648.
std::optional<std::int32_t> Decimal(std::string_view text) {
    if (text.empty() || text.size() > 10 || text.front() == '0' || text.front() == '-' ||
        text.front() == '+') {
        return text == "0" ? std::optional<std::int32_t>(0) : std::nullopt;
    }
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::vector<RewardText::Item>> RewardText::Parse(std::string_view text) {
    std::vector<Item> items;
    if (text.empty()) {
        return items;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(';', start);
        std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        std::size_t star = piece.find('*');
        if (star == std::string_view::npos) {
            return std::nullopt;
        }
        auto type = Decimal(piece.substr(0, star));
        auto count = Decimal(piece.substr(star + 1));
        // Decimal admits no sign, so type needs no lower bound.
        if (!type || !count || *type > 2 || *count <= 0) {
            return std::nullopt;
        }
        items.push_back({*type, *count});
        if (end == std::string_view::npos) {
            return items;
        }
        // After a trailing ";" the next piece is empty and has no "*", so "0*20;" is refused.
        start = end + 1;
    }
}

std::string RewardText::Format(const std::vector<Item>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) {
            text += ';';
        }
        text += std::to_string(item.type) + "*" + std::to_string(item.count);
    }
    return text;
}

} // namespace zereziv::server
