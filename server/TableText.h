#pragma once

#include "server/StartupError.h"

#include "engine/io/json/Json.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::server {

// The two text formats of the game's configuration tables, read exactly as the game reads them.
//   line table:  split at every line feed; pieces 1..n-2 are rows (one JSON object each), the first
//                piece is a header and the last one is not a row either;
//   array table: the whole text is one JSON array of rows.
class TableText {
public:
    static std::vector<std::string_view> LineRows(std::string_view text);

    // Throws StartupError naming the table and the line (or array index) of a malformed row.
    template <class Row>
    static std::vector<Row> ReadLineTable(std::string_view table, std::string_view text) {
        std::vector<Row> rows;
        std::size_t line = 2;
        for (auto row : LineRows(text)) {
            nlohmann::ordered_json tree;
            std::string error;
            if (!engine::json::ParseText(row, tree, error)) {
                throw StartupError(fmt::format("table \"{}\" line {}: {}", table, line, error));
            }
            auto mapped = engine::json::FromJsonValue<Row>(tree);
            if (!mapped || !tree.is_object()) {
                throw StartupError(fmt::format("table \"{}\" line {}: {}", table, line,
                                               mapped ? std::string("expected object") : mapped.Error()));
            }
            rows.push_back(std::move(mapped).Value());
            ++line;
        }
        return rows;
    }

    template <class Row>
    static std::vector<Row> ReadArrayTable(std::string_view table, std::string_view text) {
        nlohmann::ordered_json tree;
        std::string error;
        if (!engine::json::ParseText(text, tree, error)) {
            throw StartupError(fmt::format("table \"{}\": {}", table, error));
        }
        if (!tree.is_array()) {
            throw StartupError(fmt::format("table \"{}\": expected a JSON array", table));
        }
        std::vector<Row> rows;
        for (std::size_t index = 0; index < tree.size(); ++index) {
            auto mapped = engine::json::FromJsonValue<Row>(tree[index]);
            if (!mapped || !tree[index].is_object()) {
                throw StartupError(fmt::format("table \"{}\" row {}: {}", table, index,
                                               mapped ? std::string("expected object") : mapped.Error()));
            }
            rows.push_back(std::move(mapped).Value());
        }
        return rows;
    }
};

} // namespace zereziv::server
