/*
 * Formats the counts of one run as a single line without a line break; arguments fill the
 * placeholders by position, so both orders must match.
 */
#include "tools/placeholder_art/ArtRunSummary.h"

#include <fmt/format.h>

namespace zereziv::tools {

std::string ArtRunSummary::Line() const {
    return fmt::format("placeholder-art: {} sprite paths: {} real, {} drawn, {} unchanged, {} removed, {} failed; "
                       "{} from the glyph table, {} fell back; sounds: {} recorded, {} generated, {} written",
                       paths, real, drawn, unchanged, removed, failed, fromTable, fellBack, recorded, generated,
                       soundsWritten);
}

} // namespace zereziv::tools
