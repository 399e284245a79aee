/*
 * Resolves font names through two caches. Load remembers the answer for each name, while Mapped
 * remembers each opened face by file and number, so several names for one face share a Font.
 */
#include "engine/render/FontLibrary.h"

#include "engine/io/resources/Resources.h"

namespace engine {

FontLibrary::FontLibrary(Resources& resources, FontMap map) : resources_(resources), map_(std::move(map)) {}

std::shared_ptr<Font> FontLibrary::Load(std::string_view path) {
    if (auto it = found_.find(path); it != found_.end()) {
        return it->second;
    }
    auto font = resources_.Load<Font>(path);
    if (!font) {
        font = Mapped(path);
    }
    // A null result is stored as well, so a font that becomes available later is not noticed by
    // this library.
    found_.emplace(std::string(path), font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Mapped(std::string_view name) {
    const auto entry = map_.Find(name);
    if (!entry) {
        return nullptr;
    }
    const auto key = std::make_pair(entry->file.string(), entry->face);
    if (auto it = opened_.find(key); it != opened_.end()) {
        return it->second;
    }
    // A file that does not open is remembered too, so that it is reported once.
    auto font = Font::Open(entry->file, entry->file.stem().string(), entry->face);
    opened_[key] = font;
    return font;
}

} // namespace engine
