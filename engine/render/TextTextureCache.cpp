/*
 * Keeps rendered texts so that a repeated draw costs a lookup instead of a layout and a texture
 * upload. Get builds a key from what affects the layout, and on a miss lets Render lay the text
 * out and make one texture per non-empty line. The list order_ holds the entries, latest use
 * first, and index_ maps each key to its list node, so both must change together.
 */
#include "engine/render/TextTextureCache.h"

#include "engine/core/Debug.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <bit>
#include <cstdint>

namespace engine {

std::string TextTextureCache::KeyOf(const TextDraw& draw) {
    const auto idOf = [](const Font* font) { return font != nullptr ? font->id() : 0; };
    // The text comes last, so slashes in it cannot be mistaken for separators. The spacing goes in
    // as its bits because printing it as a decimal would merge values that differ after the sixth
    // place.
    return std::to_string(idOf(draw.font)) + '/' + std::to_string(idOf(draw.fallback)) + '/' +
           std::to_string(draw.size) + '/' + std::to_string(TextLayout::WrapWidth(draw)) + '/' +
           std::to_string(std::bit_cast<std::uint32_t>(draw.lineSpacing)) + '/' + draw.text;
}

const RenderedText* TextTextureCache::Get(const TextDraw& draw) {
    const auto key = KeyOf(draw);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it, so the iterator in index_ and pointers
        // returned earlier stay valid.
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    RenderedText rendered;
    // A failure is not stored, so the next call for the same text tries again.
    if (!Render(draw, rendered)) {
        return nullptr;
    }
    order_.emplace_front(key, std::move(rendered));
    index_[key] = order_.begin();
    if (order_.size() > kCapacity) {
        // The index entry goes first, since its key is read from the node that pop_back destroys.
        index_.erase(order_.back().first);
        order_.pop_back();
    }
    return &order_.front().second;
}

bool TextTextureCache::Render(const TextDraw& draw, RenderedText& rendered) {
    const TextBlock block = TextLayout::Lay(draw);
    if (block.font == nullptr) {
        return false;
    }
    TTF_Font* font = block.font->AtSize(block.size);
    rendered.lineAdvance = block.lineAdvance;
    rendered.width = block.width;
    rendered.height = block.height;
    for (const auto& line : block.lines) {
        RenderedText::Line& out = rendered.lines.emplace_back();
        out.width = line.width;
        out.height = block.lineHeight;
        if (line.text.empty()) {
            continue;
        }
        SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
        // In the frame's format, so that drawing the line blends without converting it.
        if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
            surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        if (surface) {
            out.texture.reset(
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
        }
        if (out.texture) {
            SDL_UpdateTexture(out.texture.get(), nullptr, surface->pixels, surface->pitch);
        }
        if (!out.texture) {
            // The line keeps its place and measured size without a texture, and the remaining
            // lines are still rendered.
            Debug::LogError(std::string("cannot render a text line: ") + SDL_GetError());
            continue;
        }
        SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
        out.width = surface->w;
        out.height = surface->h;
    }
    return true;
}

} // namespace engine
