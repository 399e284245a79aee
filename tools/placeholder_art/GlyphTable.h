#pragma once

#include "tools/placeholder_art/ArtRequest.h"

#include <optional>
#include <string>

namespace zereziv::tools {

// How a picture that a scene or template names is drawn around its glyph.
enum class PieceStyle {
    Button,    // a rounded, shaded button with the glyph on it
    Panel,     // a rounded, shaded panel: no glyph, the game writes on it
    Backdrop,  // a full background: a soft gradient with dots
    Sticker,   // the glyph alone on a clear ground
    Sparkle,   // the glyph alone, larger in each later frame of its animation
    Coin,      // the glyph on a gold coin
    Dot,       // a round dot in the palette's accent
    RedDot,    // the red dot that marks something new
    WhiteDot,  // a white dot that the game tints
    Ring,      // a round frame
    Bar,       // a rounded track
    BarFill,   // what fills a track
    Glow,      // a soft round glow, larger in each later frame
    Cloud,     // a white cloud
};

// What a stand-in shows: a glyph of the colour emoji font (UTF-8; empty for none) and, for
// pictures of scenes and templates, the style around it.
struct Look {
    std::string glyph;
    PieceStyle style = PieceStyle::Sticker;
};

// The one table from sprite kinds and names to glyphs: currencies, buttons by what they open,
// outfit items by category, room items by name and category, suits, flags, the cafe's facilities,
// foods and customers, the cat skins, effects.
class GlyphTable {
public:
    // nullopt when the table has no entry: the picture is drawn as a labelled shape.
    static std::optional<Look> LookOf(const ArtRequest& request);
    // The cat face of a cat skin of that level or item id.
    static std::string CatFace(const std::string& id);
    // The regional-indicator pair of a two-letter country code; empty for anything else.
    static std::string FlagOf(const std::string& code);
};

} // namespace zereziv::tools
