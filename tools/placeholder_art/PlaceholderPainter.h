#pragma once

#include "engine/render/SoftwareRenderer.h"
#include "tools/placeholder_art/ArtRequest.h"
#include "tools/placeholder_art/GlyphTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

namespace zereziv::tools {

class EmojiFont;

// Draws the stand-in picture of a sprite path: the glyph that the glyph table names for it, in the
// shape its use asks for (a button, a panel, a garment on the doll, a cell of a grid), at a size
// that fits its use. A path the table lacks, or whose glyph the emoji font lacks, gets a labelled
// shape of its kind instead.
class PlaceholderPainter {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Picture {
        // The PNG file's bytes; empty, after an error line, when the picture cannot be made.
        std::vector<std::uint8_t> png;
        // Drawn from the glyph table rather than as the labelled fallback shape.
        bool fromTable = false;
    };

    // fallback letters the texts that font lacks glyphs for; without a font nothing is lettered;
    // without an emoji font every picture is a labelled shape.
    PlaceholderPainter(std::shared_ptr<engine::Font> font, std::shared_ptr<engine::Font> fallback, EmojiFont* emoji);

    static Size SizeOf(const ArtRequest& request);

    Picture Paint(const ArtRequest& request);

private:
    // The part of the frame that the request's picture can draw on.
    static engine::Rect AreaOf(const ArtRequest& request, const Size& size);
    bool CanDraw(const Look& look);
    void DrawLook(const ArtRequest& request, const Look& look, const Size& size);
    void DrawPiece(const ArtRequest& request, const Look& look, const engine::Rect& frame);
    void DrawWorn(const ArtRequest& request, const engine::Rect& frame);
    void DrawRoomItem(const ArtRequest& request, const Look& look, const engine::Rect& frame);
    void DrawCell(const ArtRequest& request, const Look& look, const engine::Rect& frame, const engine::Color& ground);
    void DrawBackdrop(const engine::Rect& frame, const engine::Color& top, const engine::Color& bottom);
    void DrawFallback(const ArtRequest& request, const Size& size);
    // The glyph as large as fits box, centred in it.
    void Glyph(const std::string& glyph, const engine::Rect& box);
    // The label in the upper part of box and the caption under it, each shrunk until it fits.
    void Letter(const ArtRequest& request, const engine::Rect& box, int size, const engine::Color& ink);
    void Line(const std::string& text, const engine::Rect& box, int size, const engine::Color& ink);

    std::shared_ptr<engine::Font> font_;
    std::shared_ptr<engine::Font> fallback_;
    EmojiFont* emoji_;
    engine::SoftwareRenderer renderer_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace zereziv::tools
