/*
 * Cuts text at a separator and lowers ASCII letters, byte by byte, returning strings that own
 * their bytes.
 */
#include "engine/text/TextTools.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // Also reached after a trailing separator: start then equals the size, and substr
            // gives an empty last item.
            items.emplace_back(text.substr(start));
            return items;
        }
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace engine
