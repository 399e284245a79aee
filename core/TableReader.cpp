/*
 * Loads one named text table, cuts it into numbered rows or parses it as a JSON array, and words
 * the log lines about its faults. It does not map rows itself: a caller that does passes the row's
 * place back to ReportRow or ReportRepeatedKey. The resources are held by plain pointer and must
 * outlive the reader.
 */
#include "core/TableReader.h"

#include "engine/core/Debug.h"

namespace zereziv {

namespace {

constexpr std::string_view kLeftOut = "; the row is left out";

} // namespace

TableReader::TableReader(engine::Resources& resources, std::string table, Format format)
    : resources_(&resources), table_(std::move(table)), format_(format) {}

bool TableReader::Exists() const {
    return resources_->Resolve(table_, engine::TextAsset::Extensions()).has_value();
}

std::shared_ptr<engine::TextAsset> TableReader::Load() const {
    return resources_->Load<engine::TextAsset>(table_);
}

std::shared_ptr<engine::ResourceRequest<engine::TextAsset>> TableReader::LoadAsync() const {
    return resources_->LoadAsync<engine::TextAsset>(table_);
}

std::vector<TableReader::Piece> TableReader::LineRows(std::string_view text) {
    std::vector<Piece> rows;
    // Piece 0 is the header; a piece is a row only when a line feed ends it and another piece follows,
    // which is the same as "every piece but the first and the last".
    std::size_t start = text.find('\n');
    std::size_t line = 2;
    while (start != std::string_view::npos) {
        ++start;
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            break;
        }
        // Each row is a view into text, which must outlive it. Empty lines are kept and counted,
        // and a carriage return stays at the row's end.
        rows.push_back(Piece{text.substr(start, end - start), line});
        ++line;
        start = end;
    }
    return rows;
}

void TableReader::ReportMissing() const {
    engine::Debug::LogError("Table \"" + table_ + "\" is missing; the load goes on without it");
}

void TableReader::ReportLoaded(std::size_t rows) const {
    engine::Debug::Log("Table \"" + table_ + "\" loaded: " + std::to_string(rows) + " rows");
}

std::string TableReader::QuotedKey(std::string_view key) {
    std::string text = "\"";
    text += key;
    text += '"';
    return text;
}

bool TableReader::ParseArray(std::string_view text, engine::json::FlatDocument& document) const {
    std::string error;
    if (!document.Parse(text, error)) {
        engine::Debug::LogError("Table \"" + table_ + "\": " + error + "; no rows are read");
        return false;
    }
    if (!document.Root().is_array()) {
        engine::Debug::LogError("Table \"" + table_ + "\": expected a JSON array; no rows are read");
        return false;
    }
    return true;
}

std::string TableReader::Where(std::size_t place) const {
    return "Table \"" + table_ + "\" " + (format_ == Format::Lines ? "line " : "element ") +
           std::to_string(place);
}

void TableReader::ReportRow(std::size_t place, const std::string& error) const {
    // A mapping error reads "path: expected kind"; the path is the key of the row that failed.
    const std::string expected = ": expected ";
    const std::size_t split = error.find(expected);
    if (split != std::string::npos && error.rfind("malformed JSON", 0) != 0) {
        engine::Debug::LogError(Where(place) + ": key " +
                                QuotedKey(std::string_view(error).substr(0, split)) + error.substr(split) +
                                std::string(kLeftOut));
        return;
    }
    engine::Debug::LogError(Where(place) + ": " + error + std::string(kLeftOut));
}

void TableReader::ReportRepeatedKey(std::size_t place, const std::string& key) const {
    // The key is printed as it comes, so a text key needs QuotedKey first to appear in quotes.
    engine::Debug::LogError(Where(place) + ": repeated key " + key + std::string(kLeftOut));
}

} // namespace zereziv
