#include "tools/placeholder_art/PlaceholderPainter.h"

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "tools/placeholder_art/DollLayout.h"
#include "tools/placeholder_art/EmojiFont.h"
#include "tools/placeholder_art/Palette.h"
#include "tools/placeholder_art/PngWriter.h"
#include "tools/placeholder_art/RectParts.h"
#include "tools/placeholder_art/Rgb.h"
#include "tools/placeholder_art/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace zereziv::tools {
namespace {

using engine::Color;
using engine::Rect;

constexpr int kSmallestLetters = 10;
// Pictures that a template stretches are drawn at most this large: the game scales them anyway.
constexpr int kLargestSide = 384;
// Categories mean something only together with the request's kind: the first two are compared for
// room items, the next two for outfits.
constexpr int kWallCategory = 13;
constexpr int kFloorCategory = 14;
constexpr int kBackgroundCategory = 3;
constexpr int kCatCategory = 18;

constexpr Color kClear = Rgb(0, 0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kOutlineInk = Rgb(62, 39, 35);

// Gives a at 0 and b at 1. Nothing clamps t, so callers have to keep it between the two.
Color Mix(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// The 32-bit FNV-1a hash. It depends on the bytes alone, which std::hash does not promise, so
// colours chosen by it stay the same from run to run. The unsigned char keeps bytes above 127 from
// being sign-extended, and the product wraps as unsigned arithmetic.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// Two stripe colours per flag name, the same every run.
std::array<Color, 2> FlagColours(const std::string& name) {
    static constexpr std::array<Color, 8> palette = {Rgb(198, 40, 40),  Rgb(21, 101, 192), Rgb(46, 125, 50),
                                                     Rgb(249, 168, 37), Rgb(106, 27, 154), Rgb(0, 131, 143),
                                                     Rgb(216, 67, 21),  Rgb(55, 71, 79)};
    const std::uint32_t hash = Hash(name);
    // The second index is the first moved on by 1 to 7 places around eight colours, so the two
    // stripes always differ. A hash of 2563 gives 3 for the first; 2563 >> 8 is 10, 10 % 7 is 3,
    // and (3 + 1 + 3) % 8 gives 7 for the second.
    const std::size_t first = hash % palette.size();
    const std::size_t second = (first + 1 + (hash >> 8) % (palette.size() - 1)) % palette.size();
    return {palette[first], palette[second]};
}

// The number at the end of a frame's name ("glow_03" is frame 3); 1 for a name without one.
int FrameOf(const std::string& name) {
    // A name made only of digits has no such position and is taken whole; an empty name ends up as
    // frame 1.
    const auto digits = name.find_last_not_of("0123456789");
    const auto tail = digits == std::string::npos ? name : name.substr(digits + 1);
    return tail.empty() ? 1 : std::max(1, std::atoi(tail.c_str()));
}

// How much of its picture an animation frame fills: growing over three frames, then again.
float FrameScale(const std::string& name) {
    // Frames 1, 2 and 3 give 0.6, 0.8 and 1.0, and frame 4 starts again at 0.6. FrameOf returns at
    // least 1, so the remainder is not negative.
    return 0.6f + 0.2f * static_cast<float>((FrameOf(name) - 1) % 3);
}

// A cat skin's disc: a colour per ten levels, so that higher cats look grander.
Color LevelColour(const std::string& level) {
    static constexpr std::array<Color, 5> bands = {Rgb(255, 224, 178), Rgb(200, 230, 201), Rgb(187, 222, 251),
                                                   Rgb(225, 190, 231), Rgb(255, 205, 210)};
    // A label that is no number reads as 0 and is raised to 1. Levels 1 to 10 take the first
    // colour, 11 to 20 the second, and 51 comes round to the first again.
    const int number = std::max(1, std::atoi(level.c_str()));
    return bands[static_cast<std::size_t>((number - 1) / 10) % bands.size()];
}

// A rounded, shaded face: a darker rim, the face, and a shine over its upper half.
void Rounded(engine::Renderer& renderer, const Rect& box, const Color& edge, const Color& fill, const Color& light) {
    // Sizes follow the shorter side: a box of 100 by 50 gets a radius of 11 and a rim of 2, which
    // is also the thinnest rim.
    const float radius = std::min(box.width, box.height) * 0.22f;
    const float rim = std::max(2.0f, std::min(box.width, box.height) * 0.04f);
    Shape::RoundedRect(box, radius).Fill(renderer, edge);
    const Rect face = Inset(box, rim);
    // Taking the rim off the radius keeps the inner corners parallel to the outer ones. The three
    // shapes are painted from back to front, so this order matters.
    Shape::RoundedRect(face, radius - rim).Fill(renderer, fill);
    const Rect shine = PartOf(face, 0.06f, 0.05f, 0.94f, 0.5f);
    Shape::RoundedRect(shine, std::min(shine.width, shine.height) * 0.45f).Fill(renderer, light);
}

} // namespace

// The emoji font is not owned and must outlive the painter. Any of the three may be null: glyphs
// or letters are then left out.
PlaceholderPainter::PlaceholderPainter(std::shared_ptr<engine::Font> font, std::shared_ptr<engine::Font> fallback,
                                       EmojiFont* emoji)
    : font_(std::move(font)), fallback_(std::move(fallback)), emoji_(emoji) {}

// Depends on the request alone, so the caller can sort by size before any painter exists and Paint
// arrives at the same size. Kinds other than UiPiece have fixed sizes, on which the coordinates in
// DrawFallback rely.
PlaceholderPainter::Size PlaceholderPainter::SizeOf(const ArtRequest& request) {
    switch (request.kind) {
    case ArtKind::OutfitThumb:
    case ArtKind::RoomThumb:
    case ArtKind::SuitThumb:
        return {200, 200};
    case ArtKind::OutfitWorn:
    case ArtKind::OutfitLine:
    case ArtKind::OutfitWhite:
        return {DollLayout::kWidth, DollLayout::kHeight};
    case ArtKind::RoomItem:
        return {400, 400};
    case ArtKind::SuitPicture:
        return {600, 900};
    case ArtKind::Icon:
    case ArtKind::Avatar:
        return {160, 160};
    case ArtKind::Flag:
        return {120, 80};
    case ArtKind::UiPiece:
        break;
    }
    if (request.width <= 0 || request.height <= 0) {
        // A backdrop that stretches over its parent: the screen's shape.
        const auto look = GlyphTable::LookOf(request);
        // A piece of unknown size with no table entry is drawn as a square of 128.
        return look && look->style == PieceStyle::Backdrop ? Size{270, 480} : Size{128, 128};
    }
    // Shrinks but does not enlarge: 768 by 200 has a scale of 0.5 and becomes 384 by 100. A very
    // flat picture of 1000 by 10 would come to 384 by 4, and its height is raised to 8.
    const float scale = std::min(1.0f, static_cast<float>(kLargestSide) / static_cast<float>(std::max(request.width, request.height)));
    return {std::max(8, static_cast<int>(std::lround(request.width * scale))),
            std::max(8, static_cast<int>(std::lround(request.height * scale)))};
}

// Reports failure through an empty png, after an error line; fromTable may still be true then.
PlaceholderPainter::Picture PlaceholderPainter::Paint(const ArtRequest& request) {
    Picture picture;
    const Size size = SizeOf(request);
    const auto look = GlyphTable::LookOf(request);
    // An entry whose glyph cannot be rendered counts as no entry, so without the emoji font such
    // pictures become labelled shapes instead of blank ones.
    picture.fromTable = look && CanDraw(*look);
    if (picture.fromTable) {
        DrawLook(request, *look, size);
    } else {
        DrawFallback(request, size);
    }
    // The frame has to be ended before its pixels are read; every branch of the two draw methods
    // has begun one.
    renderer_.EndFrame();
    // Only the part that can hold anything is read back; the rest of the file stays clear.
    const Rect area = AreaOf(request, size);
    // The casts drop fractions. The area must lie inside the picture, because the copy below does
    // not check its bounds.
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    const int columns = static_cast<int>(area.width);
    const int rows = static_cast<int>(area.height);
    const auto read = renderer_.ReadPixels(left, top, columns, rows);
    if (read.empty()) {
        engine::Debug::LogError("placeholder-art: cannot draw \"" + request.path + "\"");
        return picture;
    }
    static_assert(sizeof(engine::Color32) == 4, "Color32 is four bytes, red first");
    // One buffer for every picture: a fresh one each time costs more than the drawing.
    pixels_.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4, 0);
    // The buffer was just filled with zeros for the whole picture, which also wipes the previous
    // one, so pixels outside the area are fully transparent.
    for (int row = 0; row < rows; ++row) {
        // Source rows are as wide as the area, target rows as wide as the picture. With a width of
        // 200, left 50 and top 10, the first row lands at pixel 10 * 200 + 50 = 2050, which is
        // byte 8200.
        std::memcpy(pixels_.data() + (static_cast<std::size_t>(top + row) * static_cast<std::size_t>(size.width) +
                                     static_cast<std::size_t>(left)) * 4,
                    read.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns), static_cast<std::size_t>(columns) * 4);
    }
    picture.png = PngWriter::Rgba(pixels_, size.width, size.height);
    if (picture.png.empty()) {
        engine::Debug::LogError("placeholder-art: cannot encode \"" + request.path + "\"");
    }
    return picture;
}

// The bounds of a worn category must cover everything drawn for it, fallback shapes included;
// whatever lies outside is cut from the file.
Rect PlaceholderPainter::AreaOf(const ArtRequest& request, const Size& size) {
    const bool worn = request.kind == ArtKind::OutfitWorn || request.kind == ArtKind::OutfitLine ||
                      request.kind == ArtKind::OutfitWhite;
    return worn ? DollLayout::BoundsOf(request.category)
                : Rect(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
}

// A look without a glyph needs no font. For the others a trial rendering at 64 by 64 shows whether
// the font can supply the glyph; its result is not kept.
bool PlaceholderPainter::CanDraw(const Look& look) {
    return look.glyph.empty() || (emoji_ != nullptr && emoji_->Render(look.glyph, 64, 64) != nullptr);
}

// Called only after CanDraw agreed. Each case begins the frame itself because the ground colour
// differs; icons and interface pieces share the clear one at the end.
void PlaceholderPainter::DrawLook(const ArtRequest& request, const Look& look, const Size& size) {
    const Rect frame(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    const Palette& palette = Palette::For(request.path);
    switch (request.kind) {
    case ArtKind::OutfitThumb:
        if (request.category == kCatCategory) {
            // A cat face per ball level, the level on it.
            renderer_.BeginFrame(size.width, size.height, kClear);
            // Disc, face, badge and number are painted in this order, as the badge overlaps the
            // lower part of the face.
            Shape::Ellipse(Inset(frame, 8)).Fill(renderer_, LevelColour(request.label));
            Glyph(look.glyph, PartOf(frame, 0.14f, 0.08f, 0.86f, 0.74f));
            Shape::RoundedRect(PartOf(frame, 0.3f, 0.7f, 0.7f, 0.94f), 20).Fill(renderer_, palette.accent);
            Line(request.label, PartOf(frame, 0.3f, 0.7f, 0.7f, 0.94f), 40, kWhite);
            return;
        }
        DrawCell(request, look, frame, palette.cream);
        return;
    case ArtKind::RoomThumb:
        DrawCell(request, look, frame, Rgb(236, 248, 244));
        return;
    case ArtKind::OutfitWorn:
    case ArtKind::OutfitLine:
    case ArtKind::OutfitWhite:
        renderer_.BeginFrame(size.width, size.height, kClear);
        // For this one label the frame stays empty, so a wholly clear picture is written for it.
        if (request.label != std::to_string(DollLayout::kNoCoatItem)) {
            DrawWorn(request, frame);
        }
        return;
    case ArtKind::RoomItem:
        DrawRoomItem(request, look, frame);
        return;
    case ArtKind::SuitThumb:
        renderer_.BeginFrame(size.width, size.height, palette.cream);
        Shape::Star(Inset(frame, 6), 8, 0.72f).Fill(renderer_, palette.light);
        // The glyph sits well inside the star, so the star's points show around it; the sparkles
        // are added last, on top.
        Glyph(look.glyph, Inset(frame, 34));
        Glyph("✨", PartOf(frame, 0.64f, 0.04f, 0.96f, 0.36f));
        return;
    case ArtKind::SuitPicture:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::Ellipse(PartOf(frame, 0.05f, 0.2f, 0.95f, 0.8f)).Fill(renderer_, palette.light);
        Glyph(look.glyph, PartOf(frame, 0.1f, 0.22f, 0.9f, 0.78f));
        Glyph("✨", PartOf(frame, 0.66f, 0.14f, 0.96f, 0.34f));
        Glyph("✨", PartOf(frame, 0.04f, 0.66f, 0.3f, 0.84f));
        return;
    case ArtKind::Flag:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Glyph(look.glyph, frame);
        return;
    case ArtKind::Avatar:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::Ellipse(Inset(frame, 2)).Fill(renderer_, palette.light);
        Glyph(look.glyph, Inset(frame, 22));
        return;
    case ArtKind::Icon:
    case ArtKind::UiPiece:
        break;
    }
    // Begun here because DrawPiece only adds shapes to an open frame.
    renderer_.BeginFrame(size.width, size.height, kClear);
    DrawPiece(request, look, frame);
}

void PlaceholderPainter::DrawPiece(const ArtRequest& request, const Look& look, const Rect& frame) {
    const Palette& palette = Palette::For(request.path);
    // Margins and line widths are mostly fractions of the shorter side, so a piece keeps its look
    // at different sizes.
    const float shortSide = std::min(frame.width, frame.height);
    switch (look.style) {
    case PieceStyle::Button: {
        // A button with no glyph carries only the game's white label: a deeper face keeps it legible.
        const Color face = look.glyph.empty() ? palette.accent : palette.fill;
        Rounded(renderer_, Inset(frame, 1), palette.edge, face, Mix(face, kWhite, 0.4f));
        // Where the game writes the button's label over its lower part, the glyph moves up.
        const Rect room = request.labelled ? PartOf(frame, 0.14f, 0.08f, 0.86f, 0.66f) : Inset(frame, shortSide * 0.16f);
        // Without this test a plain button would be harmless too, since Glyph skips empty text; it
        // states that the face alone is the picture.
        if (!look.glyph.empty()) {
            Glyph(look.glyph, room);
        }
        return;
    }
    case PieceStyle::Panel:
        Rounded(renderer_, Inset(frame, 1), palette.edge, palette.cream, Mix(palette.cream, kWhite, 0.6f));
        return;
    case PieceStyle::Backdrop:
        DrawBackdrop(frame, palette.top, palette.bottom);
        return;
    case PieceStyle::Sticker:
        Glyph(look.glyph, Inset(frame, shortSide * 0.04f));
        return;
    case PieceStyle::Sparkle:
        // Half of the unused share goes to each side: with a shorter side of 100, frame 1 is inset
        // by 20 and frame 3 by nothing.
        Glyph(look.glyph, Inset(frame, shortSide * (1.0f - FrameScale(request.label)) / 2.0f));
        return;
    case PieceStyle::Coin:
        // Dark rim, gold face and glyph each lie further in than the one before, which leaves the
        // earlier one visible as a ring.
        Shape::Ellipse(Inset(frame, 2)).Fill(renderer_, Rgb(230, 145, 20));
        Shape::Ellipse(Inset(frame, shortSide * 0.1f)).Fill(renderer_, Rgb(255, 202, 40));
        Glyph(look.glyph, Inset(frame, shortSide * 0.22f));
        return;
    case PieceStyle::Dot:
        Shape::Ellipse(Inset(frame, 2)).Fill(renderer_, palette.edge);
        Shape::Ellipse(Inset(frame, shortSide * 0.1f)).Fill(renderer_, palette.accent);
        return;
    case PieceStyle::RedDot:
        Shape::Ellipse(Inset(frame, 2)).Fill(renderer_, kWhite);
        Shape::Ellipse(Inset(frame, shortSide * 0.14f)).Fill(renderer_, Rgb(229, 57, 53));
        return;
    case PieceStyle::WhiteDot:
        // The game tints it with the colour it stands for.
        Shape::Ellipse(Inset(frame, 2)).Fill(renderer_, kWhite);
        return;
    case PieceStyle::Ring:
        // The inset of 0.05 is more than half of the line's 0.08, so a line centred on the ellipse
        // stays inside the picture.
        Shape::Ellipse(Inset(frame, shortSide * 0.05f)).Outline(renderer_, palette.accent, shortSide * 0.08f);
        return;
    case PieceStyle::Bar:
        // A corner radius of half the frame's height rounds the ends of the track; the cream
        // groove is painted over the darker rim.
        Shape::RoundedRect(Inset(frame, 1), frame.height / 2).Fill(renderer_, palette.edge);
        Shape::RoundedRect(Inset(frame, std::max(2.0f, frame.height * 0.14f)), frame.height / 2)
            .Fill(renderer_, palette.cream);
        return;
    case PieceStyle::BarFill:
        Shape::RoundedRect(Inset(frame, 1), frame.height / 2).Fill(renderer_, palette.accent);
        // A lighter strip over the upper part makes the filling look round.
        Shape::RoundedRect(PartOf(frame, 0.02f, 0.12f, 0.98f, 0.46f), frame.height / 4)
            .Fill(renderer_, Mix(palette.accent, kWhite, 0.45f));
        return;
    case PieceStyle::Glow: {
        // Grows like Sparkle but keeps 2 pixels free at full size: with a shorter side of 100,
        // frame 1 is inset by 22 and frame 3 by 2.
        const Rect rays = Inset(frame, 2 + shortSide * (1.0f - FrameScale(request.label)) / 2.0f);
        Shape::Star(rays, 12, 0.62f).Fill(renderer_, Rgb(255, 236, 150));
        // Measured from the rays instead of the frame, so the bright core grows along with them.
        Shape::Ellipse(Inset(rays, std::min(rays.width, rays.height) * 0.22f)).Fill(renderer_, Rgb(255, 248, 210));
        return;
    }
    case PieceStyle::Cloud: {
        const Color shade = Rgb(225, 236, 248);
        // The bluish base reaches lower than the white puffs, 0.92 of the height against at most
        // 0.86, so it stays visible beneath them as a shadow.
        Shape::Ellipse(PartOf(frame, 0.05f, 0.42f, 0.95f, 0.92f)).Fill(renderer_, shade);
        for (const auto& puff : {PartOf(frame, 0.04f, 0.36f, 0.44f, 0.86f), PartOf(frame, 0.24f, 0.1f, 0.7f, 0.7f),
                                 PartOf(frame, 0.52f, 0.26f, 0.96f, 0.84f)}) {
            Shape::Ellipse(puff).Fill(renderer_, kWhite);
        }
        return;
    }
    }
}

// Draws one of three layers of a worn item: its colours, its outline or its light tinting shape.
// All of them use the doll's canvas, so the layers line up. The caller has begun a clear frame.
void PlaceholderPainter::DrawWorn(const ArtRequest& request, const Rect& frame) {
    const int category = request.category;
    if (category == kCatCategory) {
        // The cat sits beside the doll as itself; its tint layers stay clear.
        if (request.kind == ArtKind::OutfitWorn) {
            // The optional is read without a test because DrawLook, the only caller, was given an
            // entry for this same request.
            Glyph(GlyphTable::LookOf(request)->glyph, DollLayout::RegionOf(category));
        }
        return;
    }
    // The thumbnail's tile takes its tint from the same function and arguments, so an item has
    // related colours in both pictures.
    const Color cloth = DollLayout::ColourOf(category, request.label, request.colour);
    switch (request.kind) {
    case ArtKind::OutfitLine:
        // A background has no silhouette to trace, so its line layer stays clear.
        if (category != kBackgroundCategory) {
            DollLayout::SilhouetteOf(category).Outline(renderer_, kOutlineInk, 6);
        }
        return;
    case ArtKind::OutfitWhite:
        // Light grey, so that the colour the game multiplies it by shows nearly unchanged.
        DollLayout::ClothOf(category).Fill(renderer_, Rgb(232, 232, 232));
        return;
    default:
        break;
    }
    // Only the coloured layer gets this far. A background is a gradient with a floor over the
    // lowest fifth, painted second so that it covers the gradient.
    if (category == kBackgroundCategory) {
        DrawBackdrop(frame, Mix(cloth, kWhite, 0.35f), cloth);
        Shape::Rectangle(PartOf(frame, 0, 0.8f, 1, 1)).Fill(renderer_, Mix(cloth, Rgb(120, 90, 70), 0.3f));
        return;
    }
    // Parts are painted in list order, later ones over earlier ones. Each takes its shade from the
    // one cloth colour, so the garment stays in a single hue.
    for (const auto& part : DollLayout::GarmentOf(category)) {
        part.shape.Fill(renderer_, DollLayout::ToneColour(part.tone, cloth));
    }
}

void PlaceholderPainter::DrawRoomItem(const ArtRequest& request, const Look& look, const Rect& frame) {
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    static constexpr std::array<Color, 6> tones = {Rgb(255, 224, 230), Rgb(255, 243, 205), Rgb(220, 237, 200),
                                                   Rgb(207, 232, 252), Rgb(232, 222, 248), Rgb(240, 226, 210)};
    // Chosen by the label's hash, so an item keeps its colour on every run. Only walls and floors
    // use it; other items stand on a clear ground.
    const Color base = tones[Hash(request.label) % tones.size()];
    if (request.category == kWallCategory) {
        // A papered wall: soft stripes.
        renderer_.BeginFrame(width, height, base);
        // Counts in steps of two over eight columns: at a width of 400 the light stripes cover 0
        // to 50, 100 to 150 and so on, with the base colour showing between them.
        for (int stripe = 0; stripe < 8; stripe += 2) {
            renderer_.FillRect(PartOf(frame, stripe / 8.0f, 0, (stripe + 1) / 8.0f, 1), Mix(base, kWhite, 0.5f));
        }
        return;
    }
    if (request.category == kFloorCategory) {
        // Floorboards.
        const Color wood = Mix(base, Rgb(160, 110, 70), 0.45f);
        renderer_.BeginFrame(width, height, wood);
        // Five dark joints make six boards. Starting at 1 leaves the upper edge without a joint.
        for (int board = 1; board < 6; ++board) {
            renderer_.FillRect(PartOf(frame, 0, board / 6.0f, 1, board / 6.0f + 0.012f), Mix(wood, Rgb(0, 0, 0), 0.25f));
        }
        return;
    }
    renderer_.BeginFrame(width, height, kClear);
    // A faint shadow under the item, painted first so that the glyph stands on it.
    Shape::Ellipse(PartOf(frame, 0.12f, 0.82f, 0.88f, 0.96f)).Fill(renderer_, Rgb(0, 0, 0, 40));
    Glyph(look.glyph, Inset(frame, frame.width * 0.06f));
}

// A grid thumbnail for outfits and room items: ground, rounded tile, glyph and item number, in
// that order.
void PlaceholderPainter::DrawCell(const ArtRequest& request, const Look& look, const Rect& frame, const Color& ground) {
    const Palette& palette = Palette::For(request.path);
    renderer_.BeginFrame(static_cast<int>(frame.width), static_cast<int>(frame.height), ground);
    // Only an outfit with a category of 0 or more has a cloth colour to ask for; all others use
    // the palette's light tone. Mixing in more than half white keeps the glyph distinct from its
    // tile.
    const Color tint = request.kind == ArtKind::OutfitThumb && request.category >= 0
                           ? Mix(DollLayout::ColourOf(request.category, request.label, request.colour), kWhite, 0.55f)
                           : palette.light;
    Shape::RoundedRect(Inset(frame, 10), 36).Fill(renderer_, tint);
    Glyph(look.glyph, Inset(frame, 30));
    // A small number in the corner tells items of one category apart.
    Line(request.label, PartOf(frame, 0.56f, 0.8f, 0.96f, 0.98f), 26, palette.ink);
}

void PlaceholderPainter::DrawBackdrop(const Rect& frame, const Color& top, const Color& bottom) {
    constexpr int kBands = 48;
    // Bands of whole pixels that overlap by one, so that no row between two stays clear.
    renderer_.FillRect(frame, bottom);
    for (int band = 0; band < kBands; ++band) {
        // Dividing by one less than the number of bands makes the first exactly the top colour and
        // the last exactly the bottom colour.
        const float t = static_cast<float>(band) / (kBands - 1);
        // At a height of 480 each band is 10 pixels, so the first runs from 0 to 11 and the next
        // begins at 10.
        const float y0 = std::floor(frame.y + frame.height * static_cast<float>(band) / kBands);
        const float y1 = std::ceil(frame.y + frame.height * static_cast<float>(band + 1) / kBands) + 1;
        renderer_.FillRect(Rect(frame.x, y0, frame.width, y1 - y0), Mix(top, bottom, t));
    }
    // Soft dots, the same on every run.
    const Color dot = Mix(top, Rgb(255, 255, 255), 0.55f);
    // The fixed start value is what makes the dots repeatable. Changing it, or the order in which
    // x and y are taken below, moves all of them.
    std::uint32_t seed = 12345u;
    const float radius = std::min(frame.width, frame.height) * 0.035f;
    for (int i = 0; i < 18; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The remainder gives a fraction from 0 to 0.999, so each centre lies within the frame,
        // while a dot near the edge may be cut off.
        const float x = frame.x + static_cast<float>(seed % 1000u) / 1000.0f * frame.width;
        seed = seed * 1664525u + 1013904223u;
        const float y = frame.y + static_cast<float>(seed % 1000u) / 1000.0f * frame.height;
        Shape::Ellipse(Rect(x - radius, y - radius, 2 * radius, 2 * radius)).Fill(renderer_, dot);
    }
}

// Uses no glyph font: each kind has its own shape and colours, so the kind can be told even when
// no lettering font is loaded.
void PlaceholderPainter::DrawFallback(const ArtRequest& request, const Size& size) {
    const Rect frame(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    switch (request.kind) {
    case ArtKind::OutfitThumb:
        renderer_.BeginFrame(size.width, size.height, Rgb(252, 228, 236));
        Shape::Ellipse(Inset(frame, 14)).Fill(renderer_, Rgb(216, 27, 96));
        Letter(request, Inset(frame, 34), 60, kWhite);
        return;
    case ArtKind::OutfitWorn:
    case ArtKind::OutfitWhite:
        renderer_.BeginFrame(size.width, size.height, kClear);
        // The tinting layer is light grey here too, as in DrawWorn, while the coloured layer is a
        // plain purple.
        Shape::Ellipse(DollLayout::RegionOf(request.category))
            .Fill(renderer_, request.kind == ArtKind::OutfitWhite ? Rgb(232, 232, 232) : Rgb(142, 36, 170));
        return;
    case ArtKind::OutfitLine:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::Ellipse(DollLayout::RegionOf(request.category)).Outline(renderer_, kOutlineInk, 6);
        return;
    case ArtKind::RoomThumb:
        renderer_.BeginFrame(size.width, size.height, Rgb(224, 242, 241));
        Shape::House(Inset(frame, 16)).Fill(renderer_, Rgb(0, 121, 107));
        // Fixed coordinates in this method fit the sizes that SizeOf gives these kinds, here 200
        // by 200; a new size there needs new numbers here.
        Letter(request, Rect(44, 84, 112, 100), 48, kWhite);
        return;
    case ArtKind::RoomItem:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::House(Inset(frame, 10)).Fill(renderer_, Rgb(0, 121, 107));
        Letter(request, Rect(60, 170, 280, 210), 88, kWhite);
        return;
    case ArtKind::SuitThumb:
        renderer_.BeginFrame(size.width, size.height, Rgb(255, 243, 224));
        Shape::Star(Inset(frame, 6), 5, 0.55f).Fill(renderer_, Rgb(239, 108, 0));
        Letter(request, Rect(60, 68, 80, 74), 40, kWhite);
        return;
    case ArtKind::SuitPicture:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::Star(Rect(10, 160, 580, 580), 5, 0.55f).Fill(renderer_, Rgb(239, 108, 0));
        Letter(request, Rect(170, 340, 260, 220), 96, kWhite);
        return;
    case ArtKind::Icon:
        renderer_.BeginFrame(size.width, size.height, kClear);
        Shape::Ellipse(Inset(frame, 4)).Fill(renderer_, Rgb(255, 143, 0));
        Shape::Ellipse(Inset(frame, 16)).Fill(renderer_, Rgb(255, 202, 40));
        Letter(request, Inset(frame, 24), 36, Rgb(78, 52, 46));
        return;
    case ArtKind::Flag: {
        const auto colours = FlagColours(request.label);
        renderer_.BeginFrame(size.width, size.height, kWhite);
        // At 120 by 80 the stripes cover the top and bottom 20 rows, and the label has the white
        // 40 between them.
        renderer_.FillRect(Rect(0, 0, frame.width, frame.height / 4), colours[0]);
        renderer_.FillRect(Rect(0, frame.height * 3 / 4, frame.width, frame.height / 4), colours[1]);
        Letter(request, Rect(4, frame.height / 4, frame.width - 8, frame.height / 2), 30, Rgb(33, 33, 33));
        return;
    }
    case ArtKind::Avatar:
        renderer_.BeginFrame(size.width, size.height, Rgb(187, 222, 251));
        // The body is painted before the head, which overlaps it. It reaches down to 210 in a
        // picture 160 high, so the lower edge cuts it off like a portrait.
        Shape::Ellipse(Rect(16, 100, 128, 110)).Fill(renderer_, Rgb(30, 136, 229));
        Shape::Ellipse(Rect(46, 18, 68, 78)).Fill(renderer_, Rgb(255, 204, 188));
        Letter(request, Rect(8, 112, 144, 40), 26, kWhite);
        return;
    case ArtKind::UiPiece:
        break;
    }
    // Interface pieces get a slate tile with a thin inner frame. Its insets are in pixels, not
    // fractions, unlike those of DrawPiece.
    renderer_.BeginFrame(size.width, size.height, kClear);
    Shape::RoundedRect(Inset(frame, 2), 18).Fill(renderer_, Rgb(84, 110, 122));
    Shape::RoundedRect(Inset(frame, 10), 12).Outline(renderer_, Rgb(176, 190, 197), 3);
    Letter(request, Inset(frame, 16), 28, kWhite);
}

// Centres a glyph in the box. Without a font, a glyph or a rendering it draws nothing and leaves
// the rest of the picture as it is.
void PlaceholderPainter::Glyph(const std::string& glyph, const Rect& box) {
    if (emoji_ == nullptr || glyph.empty()) {
        return;
    }
    // Rendered for the box at hand and then placed by the size it came out at, which need not fill
    // the box.
    const auto texture = emoji_->Render(glyph, static_cast<int>(box.width), static_cast<int>(box.height));
    if (texture == nullptr) {
        return;
    }
    // Whole pixels, so that the glyph is copied one to one.
    const float x = std::floor(box.x + (box.width - static_cast<float>(texture->width())) / 2.0f);
    const float y = std::floor(box.y + (box.height - static_cast<float>(texture->height())) / 2.0f);
    engine::ImageDraw image;
    image.texture = texture.get();
    renderer_.DrawImage(image, Rect(x, y, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                        0.0f, engine::Vector2(x, y));
}

// With a caption the label keeps the upper 62 percent and the caption gets the rest at half the
// letter size: a box 100 high is split into 62 and 38.
void PlaceholderPainter::Letter(const ArtRequest& request, const Rect& box, int size, const Color& ink) {
    if (request.caption.empty()) {
        Line(request.label, box, size, ink);
        return;
    }
    const float split = box.height * 0.62f;
    Line(request.label, Rect(box.x, box.y, box.width, split), size, ink);
    Line(request.caption, Rect(box.x, box.y + split, box.width, box.height - split), size / 2, ink);
}

// Writes one centred line, shrinking the letters until they fit the box. The given size is thus an
// upper limit, not the size that results.
void PlaceholderPainter::Line(const std::string& text, const Rect& box, int size, const Color& ink) {
    if (font_ == nullptr || text.empty()) {
        return;
    }
    engine::TextDraw draw;
    draw.text = text;
    draw.font = font_.get();
    draw.fallback = fallback_.get();
    draw.color = ink;
    draw.rect = box;
    draw.horizontal = engine::HorizontalAlignment::Center;
    draw.vertical = engine::VerticalAlignment::Middle;
    // Wrapping would let long text pass the width test by growing taller; on one line its width
    // decides.
    draw.wrap = false;
    draw.size = size;
    // Each round takes off about a tenth, rounded down: 40, 36, 32, 28 and on to 11, then 9. The
    // first size of 10 or less is drawn without measuring, so very long text can still stick out
    // of its box.
    while (draw.size > kSmallestLetters) {
        const auto block = engine::TextLayout::Lay(draw);
        // No font could lay the text out, so the line is left out instead of being tried at
        // smaller sizes.
        if (block.font == nullptr) {
            return;
        }
        if (static_cast<float>(block.width) <= box.width && static_cast<float>(block.height) <= box.height) {
            break;
        }
        draw.size = draw.size * 9 / 10;
    }
    renderer_.DrawText(draw);
}

} // namespace zereziv::tools
