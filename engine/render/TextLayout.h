#pragma once

#include "engine/render/DrawCommands.h"

#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;
};

// A text broken into lines in one font; sizes in pixels.
struct TextBlock {
    // The text's font, or its fallback when only that one has every glyph; nullptr when neither opens.
    const Font* font = nullptr;
    int size = 0;
    std::vector<TextLine> lines;
    // From one line's top to the next one's.
    int lineAdvance = 0;
    int lineHeight = 0;
    int width = 0;
    int height = 0;
};

// Breaks texts into lines. Line feeds always break; wrapping breaks after spaces and next to CJK
// characters (never before closing punctuation or after opening punctuation), and inside a word only
// when the word alone is wider than the rectangle.
class TextLayout {
public:
    // Wraps at WrapWidth(draw); position, alignment and colour are not used. A negative line spacing
    // counts as 0.
    static TextBlock Lay(const TextDraw& draw);
    // The rectangle's width in whole pixels when the text wraps, else 0.
    static int WrapWidth(const TextDraw& draw);
};

} // namespace engine
