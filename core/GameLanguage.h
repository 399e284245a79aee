#pragma once

#include <string>
#include <string_view>

namespace zereziv {

// The language whose tables the game reads: the suffix of "code_" and "language_".
class GameLanguage {
public:
    // The stored preference written when the player picks a country.
    static constexpr std::string_view kPrefKey = "language";

    // The stored choice when there is one, else the device's language.
    static std::string Choose();
    // The table suffix of an engine language name: the name itself, except that simplified Chinese
    // reads the tables of "Chinese".
    static std::string OfSystemLanguage(std::string_view systemLanguage);
};

} // namespace zereziv
