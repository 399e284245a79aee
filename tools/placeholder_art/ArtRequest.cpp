#include "tools/placeholder_art/ArtRequest.h"

#include <nlohmann/json.hpp>

namespace zereziv::tools {
namespace {

// Raised whenever the drawing changes, so that every earlier picture is drawn again.
constexpr int kPainterVersion = 2;

} // namespace

std::string ArtRequest::Recipe(std::string_view font) const {
    return nlohmann::json::array({kPainterVersion, engine::EnumToString(kind), slot, label, caption, font}).dump();
}

} // namespace zereziv::tools
