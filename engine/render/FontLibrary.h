#pragma once

#include "engine/render/Font.h"
#include "engine/render/FontMap.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Resources;

// Finds fonts by the names the game uses: a font among the resources first ("Font/" + name), then the
// font map's entry of that name. The map's faces are opened once and shared, and each name is looked up
// once: texts ask for their font every frame, and a lookup among the resources searches folders.
class FontLibrary {
public:
    FontLibrary(Resources& resources, FontMap map);

    // nullptr when neither the resources nor the map have it, or its file does not open.
    std::shared_ptr<Font> Load(std::string_view path);
    // The map's "default" font, for texts without one.
    std::shared_ptr<Font> Default() { return Mapped("default"); }
    // The map's "cjk" font, for glyphs a text's font lacks.
    std::shared_ptr<Font> Fallback() { return Mapped("cjk"); }

private:
    std::shared_ptr<Font> Mapped(std::string_view name);

    Resources& resources_;
    FontMap map_;
    std::map<std::pair<std::string, long>, std::shared_ptr<Font>> opened_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> found_;
};

} // namespace engine
