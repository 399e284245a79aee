#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

namespace zereziv::tools {

// The rows of the game's two table formats. A row that is not a JSON object is left out after one
// warning naming the table and the line.
class TableText {
public:
    // Split at every line feed: the first piece is the header and the piece after the last line
    // feed is no row; a carriage return stays in its row, where JSON takes it as white space.
    static std::vector<nlohmann::json> LineRows(std::string_view text, std::string_view table);
    // The whole text is one JSON array of rows.
    static std::vector<nlohmann::json> ArrayRows(std::string_view text, std::string_view table);
};

} // namespace zereziv::tools
