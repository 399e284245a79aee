#pragma once

#include "engine/render/SoftwareRenderer.h"
#include "tools/placeholder_art/ArtRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

namespace zereziv::tools {

// Draws the stand-in picture of a sprite path: the shape and colours of its kind, lettered with
// its id or name, at a size that fits its use.
class PlaceholderPainter {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // fallback letters the texts that font lacks glyphs for; without a font nothing is lettered.
    PlaceholderPainter(std::shared_ptr<engine::Font> font, std::shared_ptr<engine::Font> fallback);

    static Size SizeOf(ArtKind kind);

    // The PNG file's bytes; empty, after an error line, when the picture cannot be made.
    std::vector<std::uint8_t> Paint(const ArtRequest& request);

private:
    void DrawKind(const ArtRequest& request, const Size& size);
    // The label in the upper part of box and the caption under it, each shrunk until it fits.
    void Letter(const ArtRequest& request, const engine::Rect& box, int size, const engine::Color& ink);
    void Line(const std::string& text, const engine::Rect& box, int size, const engine::Color& ink);

    std::shared_ptr<engine::Font> font_;
    std::shared_ptr<engine::Font> fallback_;
    engine::SoftwareRenderer renderer_;
};

} // namespace zereziv::tools
