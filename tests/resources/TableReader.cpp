/*
 * Finds tables in one resource folder, cuts line tables into rows and gathers what is wrong with
 * them. Text loads a table and notes a missing one, CheckLineLayout notes layout problems, and
 * both add to the same problems_ list instead of throwing, so reading can go on.
 */
#include "tests/resources/TableReader.h"

#include <algorithm>
#include <system_error>

namespace resourcestest {

TableReader::TableReader(std::filesystem::path root) : resources_(std::move(root)) {}

bool TableReader::Exists(std::string_view name) const {
    return resources_.Resolve(name, engine::TextAsset::Extensions()).has_value();
}

std::vector<std::string> TableReader::Suffixes(std::string_view prefix) const {
    std::vector<std::string> suffixes;
    std::error_code error;
    // Given an error code, the iterator turns a folder that cannot be opened into an empty listing
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(resources_.root(), error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.is_regular_file(error) && stem.size() > prefix.size() &&
            stem.compare(0, prefix.size(), prefix) == 0) {
            suffixes.push_back(stem.substr(prefix.size()));
        }
    }
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

// Drops the header and whatever follows the last line feed: "head\nA\nB\n" splits into "head",
// "A", "B" and "", which leaves "A" and "B". The rows are views, so text must outlive them.
std::vector<std::string_view> TableReader::LineRows(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // A single piece would make the range below start after its end.
    if (pieces.size() < 2) {
        return {};
    }
    return {pieces.begin() + 1, pieces.end() - 1};
}

std::string TableReader::Text(std::string_view name) {
    auto asset = resources_.Load<engine::TextAsset>(name);
    if (!asset) {
        problems_.push_back(std::string(name) + ": missing");
        return {};
    }
    return asset->text();
}

void TableReader::CheckLineLayout(std::string_view name, std::string_view text) {
    // back() needs at least one character.
    if (text.empty()) {
        return;
    }
    if (text.back() != '\n') {
        problems_.push_back(std::string(name) + ": does not end with a line feed, so its last row is lost");
    }
    if (text.find('\r') != std::string_view::npos) {
        problems_.push_back(std::string(name) + ": holds a carriage return, which stays part of its row");
    }
    nlohmann::ordered_json header;
    std::string error;
    if (engine::json::ParseText(text.substr(0, text.find('\n')), header, error) && header.is_object()) {
        problems_.push_back(std::string(name) +
                            ": its first line is a row, but the first line is never read");
    }
}

} // namespace resourcestest
