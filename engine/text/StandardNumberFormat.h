#pragma once

#include <string_view>

namespace engine {

// A standard number format such as "D2", "N0" or "G": one letter and an
// optional precision of up to two digits. An empty text is the general format.
struct StandardNumberFormat {
    char letter = 'G';
    int precision = -1; // -1 when the format gives none

    // Throws FormatException for anything else (custom patterns included).
    static StandardNumberFormat Parse(std::string_view format);

    char Upper() const { return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter; }
};

} // namespace engine
