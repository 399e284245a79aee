#include "tools/placeholder_art/DollLayout.h"

#include "tools/placeholder_art/Rgb.h"

#include <map>

namespace zereziv::tools {
namespace {

// Outfit categories as numbered by the item table.
constexpr int kBody = 0;
constexpr int kBackground = 3;
constexpr int kSkirt = 5;
// The cloth of hats and of categories the table may add.
constexpr engine::Color kPlainCloth = Rgb(142, 36, 170);

} // namespace

engine::Rect DollLayout::RegionOf(int category) {
    static const std::map<int, engine::Rect> regions = {
        {kBody, engine::Rect::MinMaxRect(120, 40, 480, 1180)},       // body
        {1, engine::Rect::MinMaxRect(210, 140, 390, 290)},           // face
        {2, engine::Rect::MinMaxRect(180, 50, 420, 190)},            // fringe
        {kBackground, engine::Rect::MinMaxRect(0, 0, 600, 1200)},    // background
        {kSkirt, engine::Rect::MinMaxRect(150, 560, 450, 840)},      // skirt
        {6, engine::Rect::MinMaxRect(140, 40, 460, 560)},            // back hair
        {7, engine::Rect::MinMaxRect(220, 200, 380, 280)},           // face decoration
        {8, engine::Rect::MinMaxRect(180, 330, 420, 600)},           // top
        {9, engine::Rect::MinMaxRect(200, 560, 400, 1060)},          // trousers
        {10, engine::Rect::MinMaxRect(140, 310, 460, 760)},          // coat
        {11, engine::Rect::MinMaxRect(210, 900, 390, 1110)},         // socks
        {12, engine::Rect::MinMaxRect(190, 1090, 410, 1180)},        // shoes
        {13, engine::Rect::MinMaxRect(430, 520, 570, 700)},          // bag
        {14, engine::Rect::MinMaxRect(200, 10, 400, 110)},           // hat and dress-up
        {15, engine::Rect::MinMaxRect(230, 150, 370, 230)},          // eyes
        {16, engine::Rect::MinMaxRect(250, 230, 350, 270)},          // mouth
        {17, engine::Rect::MinMaxRect(215, 190, 385, 250)},          // cheeks
        {18, engine::Rect::MinMaxRect(20, 920, 220, 1160)},          // cat
    };
    const auto it = regions.find(category);
    return it != regions.end() ? it->second : engine::Rect::MinMaxRect(150, 300, 450, 900);
}

engine::Rect DollLayout::LabelBoxOf(int category) {
    const engine::Rect region = RegionOf(category);
    if (category == kBody) {
        // The body's trunk, where Shape::Figure is widest.
        return engine::Rect::MinMaxRect(region.x + region.width * 0.32f, region.y + region.height * 0.28f,
                                        region.x + region.width * 0.68f, region.y + region.height * 0.54f);
    }
    return {region.x + 12, region.y + 12, region.width - 24, region.height - 24};
}

Shape DollLayout::ShapeOf(int category) {
    const engine::Rect region = RegionOf(category);
    switch (category) {
    case kBody:
        return Shape::Figure(region);
    case kBackground:
        return Shape::Rectangle(region);
    case kSkirt:
        return Shape::Polygon({{region.xMin() + region.width * 0.25f, region.yMin()},
                               {region.xMax() - region.width * 0.25f, region.yMin()},
                               {region.xMax(), region.yMax()},
                               {region.xMin(), region.yMax()}});
    default:
        return Shape::Ellipse(region);
    }
}

Shape DollLayout::TrimOf(int category) {
    return category == kBody ? Shape::Underwear(RegionOf(kBody)) : Shape();
}

engine::Color DollLayout::TrimColour() {
    return Rgb(236, 239, 241);
}

engine::Color DollLayout::ClothOf(int category) {
    static const std::map<int, engine::Color> cloths = {
        {kBody, Rgb(255, 213, 186)},       // skin
        {1, Rgb(255, 236, 222)},           // face
        {2, Rgb(121, 85, 72)},             // fringe
        {kBackground, Rgb(197, 225, 165)}, // background
        {kSkirt, Rgb(236, 64, 122)},       // skirt
        {6, Rgb(93, 64, 55)},              // back hair
        {7, Rgb(255, 138, 128)},           // face decoration
        {8, Rgb(66, 165, 245)},            // top
        {9, Rgb(57, 73, 171)},             // trousers
        {10, Rgb(0, 137, 123)},            // coat
        {11, Rgb(120, 144, 156)},          // socks
        {12, Rgb(78, 52, 46)},             // shoes
        {13, Rgb(255, 160, 0)},            // bag
        {14, kPlainCloth},                 // hat and dress-up
        {15, Rgb(33, 150, 243)},           // eyes
        {16, Rgb(229, 57, 53)},            // mouth
        {17, Rgb(244, 143, 177)},          // cheeks
        {18, Rgb(255, 183, 77)},           // cat
    };
    const auto it = cloths.find(category);
    return it != cloths.end() ? it->second : kPlainCloth;
}

engine::Color DollLayout::LetteringOn(int category) {
    const engine::Color cloth = ClothOf(category);
    const float luminance = 0.299f * cloth.r + 0.587f * cloth.g + 0.114f * cloth.b;
    return luminance > 0.6f ? Rgb(33, 33, 33) : Rgb(255, 255, 255);
}

} // namespace zereziv::tools
