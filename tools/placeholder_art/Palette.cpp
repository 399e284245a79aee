/*
 * Picks one of three fixed colour sets by the start of a resource path, whatever its letter case;
 * a path that matches no prefix gets the dress-up set.
 */
#include "tools/placeholder_art/Palette.h"

#include "engine/text/TextTools.h"
#include "tools/placeholder_art/Rgb.h"

#include <string>

namespace zereziv::tools {

const Palette& Palette::For(std::string_view path) {
    // Built on the first call and kept for the whole run, so the returned references stay valid.
    static const Palette dressUp{Rgb(214, 72, 132),  Rgb(246, 170, 200), Rgb(253, 222, 234), Rgb(255, 247, 238),
                                 Rgb(236, 64, 122),  Rgb(120, 40, 80),   Rgb(255, 214, 230), Rgb(255, 243, 226)};
    static const Palette cafe{Rgb(140, 90, 56),    Rgb(236, 196, 142), Rgb(252, 232, 200), Rgb(255, 248, 234),
                              Rgb(230, 126, 34),   Rgb(93, 56, 30),    Rgb(255, 232, 200), Rgb(236, 206, 166)};
    static const Palette merge{Rgb(30, 118, 140),   Rgb(140, 214, 226), Rgb(216, 246, 250), Rgb(240, 252, 250),
                               Rgb(0, 160, 180),    Rgb(20, 70, 90),    Rgb(196, 238, 246), Rgb(230, 250, 236)};
    const std::string lower = engine::ToLowerInvariant(path);
    // A search from position 0 finds the prefix only at the start: "UI/Bar/x" matches,
    // "a/ui/bar/x" does not.
    if (lower.rfind("ui/bar/", 0) == 0 || lower.rfind("soureimage/bar/", 0) == 0) {
        return cafe;
    }
    if (lower.rfind("ui/qam/", 0) == 0 || lower.rfind("ui/static/", 0) == 0) {
        return merge;
    }
    return dressUp;
}

} // namespace zereziv::tools
