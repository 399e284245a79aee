#include "tools/placeholder_art/ArtRunSummary.h"

#include <fmt/format.h>

namespace zereziv::tools {

std::string ArtRunSummary::Line() const {
    return fmt::format("placeholder-art: {} sprite paths: {} real, {} drawn, {} unchanged, {} removed, {} failed",
                       paths, real, drawn, unchanged, removed, failed);
}

} // namespace zereziv::tools
