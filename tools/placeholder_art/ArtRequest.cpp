#include "tools/placeholder_art/ArtRequest.h"

#include <nlohmann/json.hpp>

namespace zereziv::tools {
namespace {

// Raised whenever the drawing or the glyph table changes, so that every earlier picture is drawn again.
constexpr int kPainterVersion = 4;

} // namespace

std::string ArtRequest::Recipe(std::string_view fonts) const {
    return nlohmann::json::array({kPainterVersion, engine::EnumToString(kind), category, label, caption, colour, width,
                                  height, labelled, fonts})
        .dump();
}

} // namespace zereziv::tools
