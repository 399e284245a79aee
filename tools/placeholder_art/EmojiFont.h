#pragma once

#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Font;
}

namespace zereziv::tools {

// Debian's colour emoji font, drawn through SDL2_ttf at its one bitmap size and scaled down here
// by averaging, so that a glyph comes out the same on every run.
class EmojiFont {
public:
    static constexpr const char* kFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr const char* kPackage = "fonts-noto-color-emoji";
    // The size of the font's bitmap strike.
    static constexpr int kBitmapSize = 109;

    // nullptr, after a warning that names the package, when the file does not open.
    static std::unique_ptr<EmojiFont> Open(const std::filesystem::path& file);

    explicit EmojiFont(std::shared_ptr<engine::Font> font);

    // The glyph (UTF-8: one emoji, a flag's pair, or a sequence) as large as fits width x height,
    // its shape kept; nullptr when the font lacks it.
    std::shared_ptr<engine::Texture> Render(const std::string& glyph, int width, int height);

private:
    std::shared_ptr<engine::Font> font_;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<engine::Texture>> rendered_;
};

} // namespace zereziv::tools
