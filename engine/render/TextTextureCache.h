#pragma once

#include "engine/render/DrawCommands.h"
#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A laid-out text as white line textures, tinted when drawn so that colour and fade changes reuse it.
struct RenderedText {
    struct Line {
        SdlTexturePtr texture; // nullptr for an empty line
        int width = 0;
        int height = 0;
    };
    std::vector<Line> lines;
    int lineAdvance = 0;
    int width = 0;
    int height = 0;
};

// Rendered texts keyed by font, fallback, size, wrap width, line spacing and text; the least recently
// drawn goes first when the cache is full.
class TextTextureCache {
public:
    static constexpr std::size_t kCapacity = 512;

    explicit TextTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // nullptr when the text has no font that opens.
    const RenderedText* Get(const TextDraw& draw);

private:
    static std::string KeyOf(const TextDraw& draw);
    bool Render(const TextDraw& draw, RenderedText& rendered);

    SDL_Renderer* renderer_;
    std::list<std::pair<std::string, RenderedText>> order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, RenderedText>>::iterator> index_;
};

} // namespace engine
