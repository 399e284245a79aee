#include "tools/placeholder_art/DollLayout.h"

#include "tools/placeholder_art/Rgb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace zereziv::tools {
namespace {

using engine::Rect;
using engine::Vector2;
using Tone = DollLayout::Tone;

// Outfit categories as numbered by the item table.
constexpr int kBody = 0;
constexpr int kFace = 1;
constexpr int kFringe = 2;
constexpr int kBackground = 3;
// No constant has the number 4: Garment and RegionOf treat it as unknown, which gives an ellipse
// in the middle of the body.
constexpr int kSkirt = 5;
constexpr int kBackHair = 6;
constexpr int kFaceDecoration = 7;
constexpr int kTop = 8;
constexpr int kTrousers = 9;
constexpr int kCoat = 10;
constexpr int kSocks = 11;
constexpr int kShoes = 12;
constexpr int kBag = 13;
constexpr int kHat = 14;
constexpr int kEyes = 15;
constexpr int kMouth = 16;
constexpr int kCheeks = 17;
constexpr int kCat = 18;

// The head as Shape::Figure draws it in the body's region: its half width, and the height of the eyes.
constexpr float kHeadRx = 65;
constexpr float kEyeY = 190;

Rect Box(float x0, float y0, float x1, float y1) {
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The points of an ellipse's arc from angle `from` to `to` (degrees, y downwards, 0 = right).
std::vector<Vector2> Arc(Vector2 centre, float rx, float ry, float from, float to, int steps) {
    // As y grows downwards, 180 to 360 runs from the left over the top to the right, and 0 to 180
    // from the right along the bottom to the left. Both ends are included, so 24 steps give 25
    // points, 7.5 degrees apart on a half turn. steps must not be 0, because the loop divides by
    // it.
    std::vector<Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) *
                            std::numbers::pi_v<float> / 180.0f;
        points.emplace_back(centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle));
    }
    return points;
}

// Two equal boxes either side of the doll's middle line.
Shape Mirrored(float left, float y0, float right, float y1) {
    // The middle line is x = 300, so x mirrors to 600 - x and the two edges swap: the sock from
    // 244 to 295 gets its twin from 305 to 356.
    Shape pair = Shape::RoundedRect(Box(left, y0, right, y1), 10);
    pair.Add(Shape::RoundedRect(Box(600 - right, y0, 600 - left, y1), 10));
    return pair;
}

// The second centre is 600 - cx: 272 gives eyes at 272 and 328. Offsets are mirrored too, so
// highlights at 276 land at 324, both a little nearer the middle of the face.
Shape PairOfEllipses(float cx, float cy, float rx, float ry) {
    Shape pair = Shape::Ellipse(Box(cx - rx, cy - ry, cx + rx, cy + ry));
    pair.Add(Shape::Ellipse(Box(600 - cx - rx, cy - ry, 600 - cx + rx, cy + ry)));
    return pair;
}

// Hair over the top of the head, ending in a row of locks above the brows.
Shape Fringe() {
    // Runs from (221, 160) over the top to (379, 160); the locks must then go from right to left,
    // or the outline would cross itself.
    auto points = Arc({300, 160}, kHeadRx + 14, 110, 180, 360, 24);
    const float lowest = 150;
    const float locks[] = {370, 345, 322, 300, 278, 255, 230};
    for (std::size_t i = 0; i < std::size(locks); ++i) {
        points.emplace_back(locks[i], i % 2 == 0 ? lowest : lowest - 22);
    }
    return Shape::Polygon(std::move(points));
}

// Long hair behind the head, down past the shoulders.
Shape BackHair() {
    // Wider than the fringe (93 against 79 to each side), so that it shows past it. The arc ends
    // at the right; the points of fall carry on down that side, along the bottom and up the left,
    // so the outline makes one turn.
    auto points = Arc({300, 175}, kHeadRx + 28, 128, 180, 360, 24);
    const std::array<Vector2, 9> fall = {{{394, 260}, {402, 400}, {396, 500}, {366, 540}, {330, 515},
                                          {270, 515}, {234, 540}, {204, 500}, {198, 400}}};
    points.insert(points.end(), fall.begin(), fall.end());
    points.emplace_back(206, 260);
    return Shape::Polygon(std::move(points));
}

Shape Trapezoid(float top, float bottom, float topHalf, float bottomHalf) {
    return Shape::Polygon(
        {{300 - topHalf, top}, {300 + topHalf, top}, {300 + bottomHalf, bottom}, {300 - bottomHalf, bottom}});
}

// The order of the add calls is the painting order: a later part covers an earlier one, so bands,
// necklines and highlights follow the cloth they lie on. Pieces joined with Shape::Add first
// become one part with one tone.
std::vector<DollLayout::Part> Garment(int category) {
    std::vector<DollLayout::Part> parts;
    const auto add = [&](Shape shape, Tone tone) { parts.push_back({std::move(shape), tone}); };
    switch (category) {
    case kBody:
        add(Shape::Figure(DollLayout::RegionOf(kBody)), Tone::Skin);
        add(Shape::Underwear(DollLayout::RegionOf(kBody)), Tone::Cloth);
        break;
    case kFace:
        add(PairOfEllipses(272, kEyeY, 13, 17), Tone::Cloth);
        add(PairOfEllipses(276, kEyeY - 6, 4, 5), Tone::White);
        add(Mirrored(256, 160, 288, 166), Tone::Dark);
        add(Shape::Ellipse(Box(286, 238, 314, 252)), Tone::Blush);
        break;
    case kFringe:
        add(Fringe(), Tone::Cloth);
        break;
    case kBackground:
        add(Shape::Rectangle(DollLayout::RegionOf(kBackground)), Tone::Cloth);
        break;
    case kSkirt:
        add(Trapezoid(595, 820, 68, 128), Tone::Cloth);
        add(Trapezoid(595, 618, 68, 70), Tone::Shade);
        // The band follows the skirt's sides: at y = 800 their half width is 68 + 60 * 205 / 225,
        // between 122 and 123, so the hem does not stick out.
        add(Trapezoid(800, 820, 122, 128), Tone::Shade);
        break;
    case kBackHair:
        add(BackHair(), Tone::Cloth);
        break;
    case kFaceDecoration:
        add(Shape::Star(Box(238, 212, 268, 242), 5, 0.5f), Tone::Cloth);
        add(Shape::Star(Box(332, 212, 362, 242), 5, 0.5f), Tone::Cloth);
        break;
    case kTop: {
        Shape top = Trapezoid(336, 610, 74, 66);
        // Two sleeves, the second being the first mirrored by hand: 226 becomes 374 and 180
        // becomes 420. Change both together.
        top.Add(Shape::Polygon({{226, 340}, {240, 340}, {236, 450}, {180, 440}}));
        top.Add(Shape::Polygon({{360, 340}, {374, 340}, {420, 440}, {364, 450}}));
        add(std::move(top), Tone::Cloth);
        add(Shape::Polygon({{278, 336}, {322, 336}, {300, 376}}), Tone::Skin);
        add(Trapezoid(590, 610, 67, 66), Tone::Shade);
        break;
    }
    case kTrousers: {
        Shape trousers = Shape::Rectangle(Box(240, 600, 360, 700));
        trousers.Add(Shape::Rectangle(Box(241, 690, 298, 1050)));
        trousers.Add(Shape::Rectangle(Box(302, 690, 359, 1050)));
        add(std::move(trousers), Tone::Cloth);
        add(Shape::Rectangle(Box(240, 600, 360, 622)), Tone::Shade);
        break;
    }
    case kCoat: {
        Shape coat = Trapezoid(330, 760, 84, 100);
        coat.Add(Shape::Polygon({{214, 334}, {236, 340}, {228, 690}, {178, 684}}));
        coat.Add(Shape::Polygon({{364, 340}, {386, 334}, {422, 684}, {372, 690}}));
        add(std::move(coat), Tone::Cloth);
        add(Shape::Rectangle(Box(296, 350, 304, 760)), Tone::Shade);
        // Painted after the seam, which starts at 350, so that the open neck hides the seam's
        // upper end.
        add(Shape::Polygon({{270, 330}, {330, 330}, {300, 400}}), Tone::Skin);
        for (const float y : {440.0f, 520.0f, 600.0f}) {
            add(Shape::Ellipse(Box(308, y, 322, y + 14)), Tone::Shade);
        }
        break;
    }
    case kSocks:
        add(Mirrored(244, 1000, 295, 1162), Tone::Cloth);
        add(Mirrored(244, 1000, 295, 1018), Tone::Shade);
        break;
    case kShoes:
        add(Mirrored(226, 1128, 298, 1178), Tone::Cloth);
        add(Mirrored(226, 1164, 298, 1180), Tone::Shade);
        break;
    case kBag:
        add(Shape::Rectangle(Box(454, 528, 464, 600)), Tone::Shade);
        add(Shape::Rectangle(Box(536, 528, 546, 600)), Tone::Shade);
        add(Shape::Rectangle(Box(454, 522, 546, 534)), Tone::Shade);
        // Starts at 590, while the handle's sides reach down to 600: painted later, the bag covers
        // their ends.
        add(Shape::RoundedRect(Box(436, 590, 564, 700), 18), Tone::Cloth);
        add(Shape::Rectangle(Box(490, 620, 510, 640)), Tone::Shade);
        break;
    case kHat:
        add(Shape::Ellipse(Box(196, 78, 404, 118)), Tone::Cloth);
        add(Shape::RoundedRect(Box(238, 14, 362, 100), 30), Tone::Cloth);
        add(Shape::Rectangle(Box(240, 72, 360, 88)), Tone::Shade);
        break;
    case kEyes:
        add(PairOfEllipses(272, kEyeY, 16, 20), Tone::White);
        add(PairOfEllipses(272, kEyeY + 2, 11, 14), Tone::Cloth);
        add(PairOfEllipses(272, kEyeY + 3, 5, 6), Tone::Dark);
        add(PairOfEllipses(276, kEyeY - 4, 3, 3), Tone::White);
        break;
    case kMouth:
        // The lower half of an ellipse; the polygon's closing edge from (282, 240) to (318, 240)
        // makes the straight upper side.
        add(Shape::Polygon(Arc({300, 240}, 18, 12, 0, 180, 12)), Tone::Cloth);
        break;
    case kCheeks:
        add(PairOfEllipses(254, 225, 16, 10), Tone::Cloth);
        break;
    case kCat:
        // The cat is its glyph.
        break;
    default:
        add(Shape::Ellipse(DollLayout::RegionOf(category)), Tone::Cloth);
        break;
    }
    return parts;
}

// The colours an item of a category may have when its tint names none; cloth for the categories
// not listed.
const std::vector<engine::Color>& ColoursOf(int category) {
    // These lists live until the program ends, so the returned reference stays valid. hair must
    // stand before the map, which copies it.
    static const std::vector<engine::Color> hair = {Rgb(109, 76, 65), Rgb(62, 39, 35), Rgb(215, 160, 90),
                                                    Rgb(176, 96, 60)};
    static const std::vector<engine::Color> cloth = {Rgb(236, 64, 122), Rgb(171, 71, 188), Rgb(66, 165, 245),
                                                     Rgb(38, 166, 154), Rgb(255, 167, 38), Rgb(255, 138, 101),
                                                     Rgb(126, 87, 194), Rgb(240, 98, 146)};
    static const std::map<int, std::vector<engine::Color>> colours = {
        {kBody, {Rgb(248, 187, 208), Rgb(255, 255, 255), Rgb(179, 229, 252)}},
        {kFace, {Rgb(93, 64, 55), Rgb(30, 136, 229), Rgb(67, 160, 71)}},
        {kFringe, hair},
        {kBackHair, hair},
        {kBackground, {Rgb(248, 215, 230), Rgb(225, 240, 220), Rgb(220, 232, 250), Rgb(255, 240, 210)}},
        {kEyes, {Rgb(30, 136, 229), Rgb(93, 64, 55), Rgb(67, 160, 71), Rgb(142, 36, 170)}},
        {kMouth, {Rgb(229, 57, 53), Rgb(236, 64, 122), Rgb(244, 143, 177)}},
        {kCheeks, {Rgb(248, 160, 180), Rgb(255, 171, 145)}},
        {kFaceDecoration, {Rgb(255, 202, 40), Rgb(236, 64, 122)}},
        {kShoes, {Rgb(78, 52, 46), Rgb(198, 40, 40), Rgb(236, 64, 122), Rgb(33, 33, 33)}},
        {kTrousers, {Rgb(57, 73, 171), Rgb(121, 134, 203), Rgb(93, 64, 55)}},
    };
    const auto it = colours.find(category);
    return it != colours.end() ? it->second : cloth;
}

int HexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

} // namespace

// A rough place, not a limit: the top's hem reaches 610 although its region ends at 600. BoundsOf
// therefore measures the garment itself.
Rect DollLayout::RegionOf(int category) {
    static const std::map<int, Rect> regions = {
        {kBody, Box(120, 40, 480, 1180)},           {kFace, Box(210, 140, 390, 290)},
        {kFringe, Box(180, 50, 420, 190)},          {kBackground, Box(0, 0, 600, 1200)},
        {kSkirt, Box(150, 560, 450, 840)},          {kBackHair, Box(140, 40, 460, 560)},
        {kFaceDecoration, Box(220, 200, 380, 280)}, {kTop, Box(180, 330, 420, 600)},
        {kTrousers, Box(200, 560, 400, 1060)},      {kCoat, Box(140, 310, 460, 760)},
        {kSocks, Box(210, 900, 390, 1110)},         {kShoes, Box(190, 1090, 410, 1180)},
        {kBag, Box(430, 520, 570, 700)},            {kHat, Box(200, 10, 400, 110)},
        {kEyes, Box(230, 150, 370, 230)},           {kMouth, Box(250, 230, 350, 270)},
        {kCheeks, Box(215, 190, 385, 250)},         {kCat, Box(20, 920, 220, 1160)},
    };
    const auto it = regions.find(category);
    return it != regions.end() ? it->second : Box(150, 300, 450, 900);
}

std::vector<DollLayout::Part> DollLayout::GarmentOf(int category) {
    return Garment(category);
}

Rect DollLayout::BoundsOf(int category) {
    Shape all;
    for (const auto& part : Garment(category)) {
        all.Add(part.shape);
    }
    // The cat has no parts, so its region is used: 20, 920, 220, 1160 becomes 12, 912, 228, 1168
    // with the margin.
    const Rect drawn = all.polygons().empty() ? RegionOf(category) : all.Bounds();
    constexpr float kMargin = 8;
    // Rounded outwards to whole pixels, then cut to the canvas, so the background, which fills it,
    // stays 600 x 1200.
    return Rect::MinMaxRect(std::max(0.0f, std::floor(drawn.xMin() - kMargin)), std::max(0.0f, std::floor(drawn.yMin() - kMargin)),
                            std::min(static_cast<float>(kWidth), std::ceil(drawn.xMax() + kMargin)),
                            std::min(static_cast<float>(kHeight), std::ceil(drawn.yMax() + kMargin)));
}

// Shade, blush, white and dark parts are left out, so the bag's handle adds nothing; the cat gives
// an empty shape.
Shape DollLayout::SilhouetteOf(int category) {
    Shape outline;
    for (const auto& part : Garment(category)) {
        if (part.tone == Tone::Cloth || part.tone == Tone::Skin) {
            outline.Add(part.shape);
        }
    }
    return outline;
}

// Skin is left out as well, so of the body just the underwear remains.
Shape DollLayout::ClothOf(int category) {
    Shape cloth;
    for (const auto& part : Garment(category)) {
        if (part.tone == Tone::Cloth) {
            cloth.Add(part.shape);
        }
    }
    return cloth;
}

// A tint counts when it has six valid digits: FF8000 gives 255, 128, 0. Another length or one bad
// digit drops the whole tint, and the category's colours are used.
engine::Color DollLayout::ColourOf(int category, const std::string& id, const std::string& tint) {
    if (tint.size() == 6) {
        int channels[3] = {0, 0, 0};
        bool valid = true;
        for (int i = 0; i < 3; ++i) {
            const int high = HexDigit(tint[static_cast<std::size_t>(2 * i)]);
            const int low = HexDigit(tint[static_cast<std::size_t>(2 * i + 1)]);
            valid = valid && high >= 0 && low >= 0;
            channels[i] = high * 16 + low;
        }
        if (valid) {
            return Rgb(channels[0], channels[1], channels[2]);
        }
    }
    const auto& colours = ColoursOf(category);
    // The fringe and the back hair of a fresh doll match.
    if (category == kFringe || category == kBackHair) {
        return colours.front();
    }
    // A hash of the id, so that an item keeps its colour from run to run; overflow wraps around in
    // the unsigned type. For a skirt with id "12": 49 * 31 + 50 = 1569, and 1569 % 8 = 1 picks the
    // second cloth colour. An empty id picks the first.
    std::size_t number = 0;
    for (const char c : id) {
        number = number * 31 + static_cast<unsigned char>(c);
    }
    return colours[number % colours.size()];
}

// Cloth and Shade depend on the item; the other tones are fixed. Shade is 72 percent of each
// channel and opaque: 236, 64, 122 darkens to about 170, 46, 88.
engine::Color DollLayout::ToneColour(Tone tone, const engine::Color& cloth) {
    switch (tone) {
    case Tone::Cloth:
        return cloth;
    case Tone::Shade:
        return {cloth.r * 0.72f, cloth.g * 0.72f, cloth.b * 0.72f, 1.0f};
    case Tone::Skin:
        return Rgb(255, 213, 186);
    case Tone::Blush:
        return Rgb(229, 115, 115);
    case Tone::White:
        return Rgb(255, 255, 255);
    case Tone::Dark:
        return Rgb(62, 39, 35);
    }
    return cloth;
}

} // namespace zereziv::tools
