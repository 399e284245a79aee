/*
 * Cuts a line table into views of its rows, which are valid only as long as the caller's text.
 */
#include "server/TableText.h"

namespace zereziv::server {

std::vector<std::string_view> TableText::LineRows(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // "head\nrow\n" gives three pieces, the last one empty, and so one row.
    if (pieces.size() < 3) {
        return {};
    }
    return {pieces.begin() + 1, pieces.end() - 1};
}

} // namespace zereziv::server
