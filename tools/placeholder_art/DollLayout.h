#pragma once

#include "tools/placeholder_art/Shape.h"

namespace zereziv::tools {

// Where an outfit category's layer sits on the doll's 600 x 1200 picture, so that the stand-ins of
// one outfit stack up like clothes: hair at the top, shoes at the bottom.
class DollLayout {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 1200;

    // The area of the category's layer; the middle of the body for a category without a place.
    static engine::Rect RegionOf(int category);
    // Where the layer's lettering goes: inside its figure.
    static engine::Rect LabelBoxOf(int category);
    // The figure drawn there: the whole body, the full background, or a patch of cloth.
    static Shape ShapeOf(int category);
    // What is drawn over the figure: plain underwear on the body, so that the default figure is dressed;
    // nothing for the other categories.
    static Shape TrimOf(int category);
    // The trim's one colour, off-white.
    static engine::Color TrimColour();
    // The colour of the layer's figure: skin, hair or cloth, so that a dressed doll reads as one.
    static engine::Color ClothOf(int category);
    // Lettering that stands out on that colour: dark on light cloth, white on dark.
    static engine::Color LetteringOn(int category);
};

} // namespace zereziv::tools
