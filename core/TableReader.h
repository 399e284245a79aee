#pragma once

#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zereziv {

// A plain add that keeps the first value of a repeated key: std::map and the insertion-ordered map alike.
template <class Map, class Value> bool TryAddTo(Map& map, const typename Map::key_type& key, Value&& value) {
    if constexpr (requires { map.TryAdd(key, std::forward<Value>(value)); }) {
        return map.TryAdd(key, std::forward<Value>(value));
    } else {
        return map.try_emplace(key, std::forward<Value>(value)).second;
    }
}

// Reads one configuration table from the resources. Two formats:
//   line table:  the text split at every line feed; pieces 1 to n-2 are rows, one JSON object each
//                (piece 0 is a header, and the last piece is never a row, so a text without a final
//                line feed loses its last line); a carriage return before a line feed stays in its row;
//   array table: the whole text is one JSON array of rows.
// The packaged tables should be well formed. A row that does not map onto its record, or that repeats
// a key already added, gets one error line naming the table, its place and the key, and is left out;
// the rest of the table still loads.
class TableReader {
public:
    enum class Format { Lines, Array };

    // A row with its place: the line of a line table or the element of an array table, from 1.
    template <class Row> struct Entry {
        Row value;
        std::size_t place = 0;
    };

    // One row piece of a line table and the line it stands on.
    struct Piece {
        std::string_view text;
        std::size_t line = 0;
    };

    TableReader(engine::Resources& resources, std::string table, Format format);

    const std::string& table() const { return table_; }
    Format format() const { return format_; }

    bool Exists() const;
    // Synchronous; nullptr when the table is missing (not reported here).
    std::shared_ptr<engine::TextAsset> Load() const;
    // Completes in the next frame; its asset is nullptr when the table is missing.
    std::shared_ptr<engine::ResourceRequest<engine::TextAsset>> LoadAsync() const;

    // The rows of the text that map onto Row, in table order.
    template <class Row> std::vector<Entry<Row>> Read(std::string_view text) const {
        std::vector<Entry<Row>> rows;
        ForEachRow<Row>(text, [&](Entry<Row>&& row) { rows.push_back(std::move(row)); });
        return rows;
    }

    // Reads a loaded table into the store: add(entry) puts one row in and says whether it went in. A missing
    // table is reported; the count of rows that went in is logged. Returns that count.
    template <class Row, class AddRow>
    std::size_t Fill(const std::shared_ptr<engine::TextAsset>& asset, AddRow&& add) const {
        if (!asset) {
            ReportMissing();
            return 0;
        }
        std::size_t added = 0;
        ForEachRow<Row>(asset->text(), [&](Entry<Row>&& row) { added += add(std::as_const(row)) ? 1 : 0; });
        ReportLoaded(added);
        return added;
    }

    // The store's plain add: the first row of a key stays; a later row with that key is reported and
    // left out. True when the row was added.
    template <class Map, class Row, class Value>
    bool Add(Map& map, const Entry<Row>& row, const typename Map::key_type& key, Value&& value) const {
        if (TryAddTo(map, key, std::forward<Value>(value))) {
            return true;
        }
        ReportRepeatedKey(row.place, KeyText(key));
        return false;
    }

    // The row pieces of a line table's text.
    static std::vector<Piece> LineRows(std::string_view text);

    // One error line for a table that is not there.
    void ReportMissing() const;
    // One line with the number of rows that went into the store.
    void ReportLoaded(std::size_t rows) const;

private:
    // Maps each row in table order and hands it on; reports go out in the same order. One flat document
    // serves every row, so that a row allocates little beyond its record.
    template <class Row, class Use> void ForEachRow(std::string_view text, Use&& use) const {
        engine::json::FlatDocument document;
        if (format_ == Format::Lines) {
            std::string error;
            for (const auto& piece : LineRows(text)) {
                if (!document.Parse(piece.text, error)) {
                    ReportRow(piece.line, error);
                    continue;
                }
                MapRow<Row>(document.Root(), piece.line, use);
            }
            return;
        }
        if (!ParseArray(text, document)) {
            return;
        }
        const auto rows = document.Root();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            MapRow<Row>(rows[index], index + 1, use);
        }
    }

    template <class Row, class Use>
    void MapRow(const engine::json::FlatDocument::Node& node, std::size_t place, Use& use) const {
        auto mapped = engine::json::FromJsonValue<Row>(node);
        if (!mapped) {
            ReportRow(place, mapped.Error());
            return;
        }
        use(Entry<Row>{std::move(mapped).Value(), place});
    }

    template <class Key> static std::string KeyText(const Key& key) {
        if constexpr (std::convertible_to<const Key&, std::string_view>) {
            return QuotedKey(key);
        } else if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else {
            return std::to_string(key);
        }
    }
    static std::string QuotedKey(std::string_view key);

    // nlohmann/json's parse of the whole text; false, reported, when it is malformed or no array.
    bool ParseArray(std::string_view text, engine::json::FlatDocument& document) const;
    std::string Where(std::size_t place) const;
    void ReportRow(std::size_t place, const std::string& error) const;
    void ReportRepeatedKey(std::size_t place, const std::string& key) const;

    engine::Resources* resources_;
    std::string table_;
    Format format_;
};

} // namespace zereziv
