#pragma once

#include "server/GlobalValues.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

// Rules for text that players type: display names and feedback.
class TextRules {
public:
    // Spaces, tabs and line breaks cut from both ends.
    static std::string_view Trim(std::string_view text);
    static bool IsUtf8(std::string_view text);
    // Valid UTF-8 without control characters (C0, DEL, C1).
    static bool IsCleanUtf8(std::string_view text);
    // The name as stored, or nothing with the reason set. Names are trimmed; they hold between
    // nameCharacter1 and nameCharacter2 characters (UTF-16 units, as the game counts) and at most
    // kNameBytes bytes counting ASCII as one and any other character as two.
    static std::optional<std::string> Name(std::string_view text, const GlobalValues& globals,
                                           std::string& reason);

    static constexpr std::size_t kNameBytes = 12;
};

} // namespace zereziv::server
