#pragma once

#include "tools/placeholder_art/ArtKind.h"

#include <string>
#include <string_view>

namespace zereziv::tools {

// One sprite path the game asks for, and what its stand-in shows.
struct ArtRequest {
    // Resource path without extension, "/" separated.
    std::string path;
    ArtKind kind = ArtKind::UiPiece;
    // Drawn large: the id or the name.
    std::string label;
    // A smaller second line; may be empty.
    std::string caption;
    // The outfit category of a doll layer (where on the doll it sits); -1 for anything else.
    int slot = -1;

    // Everything that decides the picture's pixels, with the font it is lettered in: equal recipes
    // draw equal pictures.
    std::string Recipe(std::string_view font) const;

    bool operator==(const ArtRequest&) const = default;
};

} // namespace zereziv::tools
