#pragma once

#include "tests/resources/RecordKeys.h"

#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace resourcestest {

// Reads the packaged tables through the resource loader in the game's two formats:
//   line table:  split at every line feed; pieces 1..n-2 are rows, one JSON object each; the first
//                piece is a header and the last piece is not a row either;
//   array table: the whole text is one JSON array of rows.
// Every row must map onto its record with exactly the record's keys; what does not is collected in
// Problems() with the table and line, and the row is left out.
class TableReader {
public:
    explicit TableReader(std::filesystem::path root);

    bool Exists(std::string_view name) const;

    // Tables whose resource name starts with prefix ("language_"), as the names that follow it.
    std::vector<std::string> Suffixes(std::string_view prefix) const;

    template <class Row> std::vector<Row> LineTable(std::string_view name) {
        std::vector<Row> rows;
        std::string text = Text(name);
        CheckLineLayout(name, text);
        auto pieces = LineRows(text);
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            nlohmann::ordered_json tree;
            std::string error;
            std::string where = std::string(name) + " line " + std::to_string(index + 2);
            if (!engine::json::ParseText(pieces[index], tree, error)) {
                problems_.push_back(where + ": " + error);
                continue;
            }
            AddRow(tree, where, rows);
        }
        return rows;
    }

    template <class Row> std::vector<Row> ArrayTable(std::string_view name) {
        std::vector<Row> rows;
        nlohmann::ordered_json tree;
        std::string error;
        if (!engine::json::ParseText(Text(name), tree, error)) {
            problems_.push_back(std::string(name) + ": " + error);
            return rows;
        }
        if (!tree.is_array()) {
            problems_.push_back(std::string(name) + ": not a JSON array");
            return rows;
        }
        for (std::size_t index = 0; index < tree.size(); ++index) {
            AddRow(tree[index], std::string(name) + " row " + std::to_string(index), rows);
        }
        return rows;
    }

    const std::vector<std::string>& Problems() const { return problems_; }

    // The row pieces of a line table's text.
    static std::vector<std::string_view> LineRows(std::string_view text);

private:
    // The table's text; empty, with a problem, when the resource is missing.
    std::string Text(std::string_view name);
    // A line table must end with a line feed (else its last row is lost) and open with a header that is not a
    // row.
    void CheckLineLayout(std::string_view name, std::string_view text);

    template <class Row>
    void AddRow(const nlohmann::ordered_json& tree, const std::string& where, std::vector<Row>& rows) {
        std::vector<std::string> keyProblems;
        CollectKeyProblems<Row>(tree, where, keyProblems);
        auto mapped = engine::json::FromJsonValue<Row>(tree);
        if (!mapped) {
            keyProblems.push_back(where + ": " + mapped.Error());
        }
        if (!keyProblems.empty()) {
            problems_.insert(problems_.end(), keyProblems.begin(), keyProblems.end());
            return;
        }
        rows.push_back(std::move(mapped).Value());
    }

    engine::Resources resources_;
    std::vector<std::string> problems_;
};

} // namespace resourcestest
