#pragma once

#include <string_view>

namespace engine {
class Text;
}

namespace zereziv {

// Writes language text `number` into label (none: nothing to write). A number the language table lacks
// leaves the label as it was, with one warning that names owner.
void SetLanguageText(engine::Text* label, int number, std::string_view owner);

// Shows language text `number` as a toast; a number the table lacks shows nothing, with one warning.
void ShowLanguageToast(int number, std::string_view owner);

} // namespace zereziv
