/*
 * Turns table text into JSON rows, with one parser for each layout: a header line followed by one
 * object a line, or a single JSON array. Parsing runs without exceptions, so bad input costs a
 * warning and a row, or the whole table in the array layout. The surviving rows keep their order
 * in the text.
 */
#include "tools/placeholder_art/TableText.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

namespace zereziv::tools {

// For example "h\n{}\n{}" gives one row, as no line feed ends the second {}; text without a line
// feed gives none, and an empty line between rows is warned about.
std::vector<nlohmann::json> TableText::LineRows(std::string_view text, std::string_view table) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n', start)) {
        pieces.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    std::vector<nlohmann::json> rows;
    // pieces holds every piece but the last one, which is no row.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        auto row = nlohmann::json::parse(pieces[i], nullptr, false);
        if (row.is_discarded() || !row.is_object()) {
            engine::Debug::LogWarning(
                fmt::format("placeholder-art: table \"{}\" line {}: not a JSON object; row skipped", table, i + 1));
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<nlohmann::json> TableText::ArrayRows(std::string_view text, std::string_view table) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        engine::Debug::LogWarning(fmt::format("placeholder-art: table \"{}\": not a JSON array; no rows", table));
        return {};
    }
    std::vector<nlohmann::json> rows;
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (!document[i].is_object()) {
            engine::Debug::LogWarning(
                fmt::format("placeholder-art: table \"{}\" row {}: not a JSON object; row skipped", table, i + 1));
            continue;
        }
        rows.push_back(std::move(document[i]));
    }
    return rows;
}

} // namespace zereziv::tools
