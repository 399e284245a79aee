#include "tools/placeholder_art/PlaceholderPainter.h"

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlMemoryWriter.h"
#include "engine/render/SdlRuntime.h"
#include "tools/placeholder_art/DollLayout.h"
#include "tools/placeholder_art/Rgb.h"
#include "tools/placeholder_art/Shape.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>

namespace zereziv::tools {
namespace {

using engine::Color;
using engine::Rect;

constexpr int kSmallestLetters = 10;

constexpr Color kClear = Rgb(0, 0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);

Rect Inset(const Rect& box, float by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

// Two stripe colours per flag name, the same every run.
std::array<Color, 2> FlagColours(const std::string& name) {
    static constexpr std::array<Color, 8> palette = {Rgb(198, 40, 40),  Rgb(21, 101, 192), Rgb(46, 125, 50),
                                                     Rgb(249, 168, 37), Rgb(106, 27, 154), Rgb(0, 131, 143),
                                                     Rgb(216, 67, 21),  Rgb(55, 71, 79)};
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    const std::size_t first = hash % palette.size();
    const std::size_t second = (first + 1 + (hash >> 8) % (palette.size() - 1)) % palette.size();
    return {palette[first], palette[second]};
}

} // namespace

PlaceholderPainter::PlaceholderPainter(std::shared_ptr<engine::Font> font, std::shared_ptr<engine::Font> fallback)
    : font_(std::move(font)), fallback_(std::move(fallback)) {
    // The PNG writer, also when nothing is lettered.
    engine::SdlRuntime::EnsureMedia();
}

PlaceholderPainter::Size PlaceholderPainter::SizeOf(ArtKind kind) {
    switch (kind) {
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
    return {128, 128};
}

std::vector<std::uint8_t> PlaceholderPainter::Paint(const ArtRequest& request) {
    const Size size = SizeOf(request.kind);
    DrawKind(request, size);
    renderer_.EndFrame();
    auto pixels = renderer_.ReadPixels(0, 0, size.width, size.height);
    if (pixels.empty()) {
        engine::Debug::LogError("placeholder-art: cannot draw \"" + request.path + "\"");
        return {};
    }
    // The frame's pixels are RGBA bytes already: encoded in place, without a texture's copy.
    engine::SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32,
                                                                     size.width * 4, SDL_PIXELFORMAT_RGBA32));
    engine::SdlMemoryWriter writer;
    if (!surface || IMG_SavePNG_RW(surface.get(), writer.stream(), 0) != 0) {
        engine::Debug::LogError("placeholder-art: cannot encode \"" + request.path + "\": " + IMG_GetError());
        return {};
    }
    return writer.Take();
}

void PlaceholderPainter::DrawKind(const ArtRequest& request, const Size& size) {
    const Rect frame(0, 0, static_cast<float>(size.width), static_cast<float>(size.height));
    switch (request.kind) {
    case ArtKind::OutfitThumb:
        renderer_.BeginFrame(size.width, size.height, Rgb(252, 228, 236));
        Shape::Ellipse(Inset(frame, 14)).Fill(renderer_, Rgb(216, 27, 96));
        Letter(request, Inset(frame, 34), 60, kWhite);
        return;
    case ArtKind::OutfitWorn:
        renderer_.BeginFrame(size.width, size.height, kClear);
        DollLayout::ShapeOf(request.slot).Fill(renderer_, DollLayout::ClothOf(request.slot));
        DollLayout::TrimOf(request.slot).Fill(renderer_, DollLayout::TrimColour());
        Letter(request, DollLayout::LabelBoxOf(request.slot), 72, DollLayout::LetteringOn(request.slot));
        return;
    case ArtKind::OutfitLine:
        renderer_.BeginFrame(size.width, size.height, kClear);
        DollLayout::ShapeOf(request.slot).Outline(renderer_, Rgb(33, 33, 33), 8);
        Letter(request, DollLayout::LabelBoxOf(request.slot), 72, Rgb(33, 33, 33));
        return;
    case ArtKind::OutfitWhite:
        // Light grey, so that the colour the game multiplies it by shows nearly unchanged.
        renderer_.BeginFrame(size.width, size.height, kClear);
        DollLayout::ShapeOf(request.slot).Fill(renderer_, Rgb(232, 232, 232));
        Letter(request, DollLayout::LabelBoxOf(request.slot), 72, Rgb(150, 150, 150));
        return;
    case ArtKind::RoomThumb:
        renderer_.BeginFrame(size.width, size.height, Rgb(224, 242, 241));
        Shape::House(Inset(frame, 16)).Fill(renderer_, Rgb(0, 121, 107));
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
        renderer_.FillRect(Rect(0, 0, frame.width, frame.height / 4), colours[0]);
        renderer_.FillRect(Rect(0, frame.height * 3 / 4, frame.width, frame.height / 4), colours[1]);
        Letter(request, Rect(4, frame.height / 4, frame.width - 8, frame.height / 2), 30, Rgb(33, 33, 33));
        return;
    }
    case ArtKind::Avatar:
        renderer_.BeginFrame(size.width, size.height, Rgb(187, 222, 251));
        Shape::Ellipse(Rect(16, 100, 128, 110)).Fill(renderer_, Rgb(30, 136, 229));
        Shape::Ellipse(Rect(46, 18, 68, 78)).Fill(renderer_, Rgb(255, 204, 188));
        Letter(request, Rect(8, 112, 144, 40), 26, kWhite);
        return;
    case ArtKind::UiPiece:
        break;
    }
    renderer_.BeginFrame(size.width, size.height, kClear);
    Shape::RoundedRect(Inset(frame, 2), 18).Fill(renderer_, Rgb(84, 110, 122));
    Shape::RoundedRect(Inset(frame, 10), 12).Outline(renderer_, Rgb(176, 190, 197), 3);
    Letter(request, Inset(frame, 16), 28, kWhite);
}

void PlaceholderPainter::Letter(const ArtRequest& request, const Rect& box, int size, const Color& ink) {
    if (request.caption.empty()) {
        Line(request.label, box, size, ink);
        return;
    }
    const float split = box.height * 0.62f;
    Line(request.label, Rect(box.x, box.y, box.width, split), size, ink);
    Line(request.caption, Rect(box.x, box.y + split, box.width, box.height - split), size / 2, ink);
}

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
    draw.wrap = false;
    draw.size = size;
    while (draw.size > kSmallestLetters) {
        const auto block = engine::TextLayout::Lay(draw);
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
