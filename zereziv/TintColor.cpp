/*
 * Turns colour table text into engine colours. TintColor finds the row of a code and hands its
 * label to ParseColorLabel, so a missing row and a malformed label both end in a warning and
 * nullopt, which callers must check before use.
 */
#include "zereziv/TintColor.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "engine/math/Color32.h"
#include "engine/text/HexColor.h"

namespace zereziv {

std::optional<engine::Color> ParseColorLabel(const std::string& colorLabel) {
    // The parser gets the "#" form: a label "FF8000" is passed as "#FF8000".
    const auto parsed = engine::TryParseHexColor("#" + colorLabel);
    if (!parsed) {
        engine::Debug::LogWarning("Colour label \"" + colorLabel + "\" is not a colour");
        return std::nullopt;
    }
    return static_cast<engine::Color>(engine::Color32(parsed->r, parsed->g, parsed->b, parsed->a));
}

std::optional<engine::Color> TintColor(std::int16_t rowId) {
    const auto& colors = DataManager::Instance()->ColorData();
    const auto found = colors.find(rowId);
    if (found == colors.end()) {
        engine::Debug::LogWarning("The colour table has no tint code " + std::to_string(rowId));
        return std::nullopt;
    }
    return ParseColorLabel(found->second.colorLabel);
}

} // namespace zereziv
