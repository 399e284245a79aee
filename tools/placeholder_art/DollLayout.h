#pragma once

#include "tools/placeholder_art/Shape.h"

#include <string>
#include <vector>

namespace zereziv::tools {

// Where an outfit category's layer sits on the doll's 600 x 1200 picture, and the garment drawn
// there, so that the stand-ins of one outfit stack up like clothes: hair on the head, a skirt at the
// hips, shoes on the feet.
class DollLayout {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 1200;
    // The coat that stands for "no coat": every layer of it is clear.
    static constexpr int kNoCoatItem = 991;

    // What colour a part of a garment takes.
    enum class Tone {
        Cloth,  // the item's own colour: what the white layer tints
        Shade,  // a darker shade of it: hems, bands, soles
        Skin,
        Blush,
        White,
        Dark,   // pupils and lashes
    };
    struct Part {
        Shape shape;
        Tone tone = Tone::Cloth;
    };

    // The area of the category's layer; the middle of the body for a category without a place.
    static engine::Rect RegionOf(int category);
    // The garment of the category, back to front; empty for a category without one.
    static std::vector<Part> GarmentOf(int category);
    // Where anything of the category's layer may be drawn: its garment with room for an outline, or
    // its region.
    static engine::Rect BoundsOf(int category);
    // Its outline: the parts in the item's colour and in skin.
    static Shape SilhouetteOf(int category);
    // Its parts in the item's colour: where the white layer lies.
    static Shape ClothOf(int category);
    // The item's own colour: its tint when it names one (RRGGBB), else one of its category's colours
    // picked by the item's id.
    static engine::Color ColourOf(int category, const std::string& id, const std::string& tint);
    static engine::Color ToneColour(Tone tone, const engine::Color& cloth);
};

} // namespace zereziv::tools
