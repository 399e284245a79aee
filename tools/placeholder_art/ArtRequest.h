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
    // The id or the name: what the glyph table looks up, and what a labelled fallback shape shows.
    std::string label;
    // A smaller second line of a fallback shape, and a room item's name in its table; may be empty.
    std::string caption;
    // The outfit category of an outfit item, the room category of a room item, the dress type of a
    // suit; -1 for anything else.
    int category = -1;
    // An outfit item's own colour as six hex digits RRGGBB; empty when the item names none.
    std::string colour;
    // The size of the rectangle a template shows the picture in; 0 when no template fixes one.
    int width = 0;
    int height = 0;
    // A template writes a text of the game's own over the picture (a button's label).
    bool labelled = false;

    // Everything that decides the picture's pixels, with the fonts it is drawn with: equal recipes
    // draw equal pictures.
    std::string Recipe(std::string_view fonts) const;

    bool operator==(const ArtRequest&) const = default;
};

} // namespace zereziv::tools
