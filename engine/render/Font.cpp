/*
 * Keeps one SDL_ttf face per font and changes its size on request. AtSize does the lazy opening
 * and resizing, and HasGlyph and Open go through it, sharing the cached face, its current size and
 * the failure flag. A pointer from AtSize refers to that shared face, so a later call with another
 * size changes what an earlier caller holds.
 */
#include "engine/render/Font.h"

#include "engine/core/Debug.h"
#include "engine/render/SdlRuntime.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Glyph coverage does not depend on the size; any opened size answers.
constexpr int kProbeSize = 16;

// Ids start at 1, so the 0 that a FrameDraw holds by default never names a font.
std::uint64_t NextFontId() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

Font::Font(std::string name, std::filesystem::path file, long face)
    : name_(std::move(name)), file_(std::move(file)), face_(face), id_(NextFontId()) {}

Font::~Font() {
    if (opened_ != nullptr) {
        TTF_CloseFont(opened_);
    }
}

TTF_Font* Font::AtSize(int pixels) const {
    // Sizes of 0 or less become 1, which also leaves 0 free to mean that no size is set.
    pixels = std::max(pixels, 1);
    if (opened_ != nullptr && size_ == pixels) {
        return opened_;
    }
    // Only a failed open is remembered in failed_; when the media runtime is not ready, the next
    // call tries again.
    if (failed_ || !SdlRuntime::EnsureMedia()) {
        return nullptr;
    }
    if (opened_ == nullptr) {
        opened_ = TTF_OpenFontIndex(file_.string().c_str(), pixels, face_);
        if (opened_ == nullptr) {
            failed_ = true;
            Debug::LogError("cannot open font " + file_.string() + ": " + TTF_GetError());
            return nullptr;
        }
    } else if (TTF_SetFontSize(opened_, pixels) != 0) {
        Debug::LogError("cannot set font " + file_.string() + " to " + std::to_string(pixels) + " pixels: " +
                        TTF_GetError());
        // No size is known to be set: the next call sets one again.
        size_ = 0;
        return nullptr;
    }
    size_ = pixels;
    return opened_;
}

bool Font::HasGlyph(char32_t codePoint) const {
    // Uses the open face at whatever size it has, so a glyph query does not disturb the size set
    // for drawing.
    TTF_Font* font = opened_ != nullptr ? opened_ : AtSize(kProbeSize);
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

const std::vector<std::string>& Font::Extensions() {
    static const std::vector<std::string> extensions{".ttf", ".otf", ".ttc"};
    return extensions;
}

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, std::string name, long face) {
    auto font = std::make_shared<Font>(std::move(name), file, face);
    if (font->AtSize(kProbeSize) == nullptr) {
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    return Open(file, name, 0);
}

} // namespace engine
