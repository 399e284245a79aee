#pragma once

#include <cstddef>
#include <string>

namespace zereziv::tools {

// What one run of the tool did.
struct ArtRunSummary {
    // Sprite paths the game asks for.
    std::size_t paths = 0;
    // Of those, the ones with a real picture among the resources: nothing drawn.
    std::size_t real = 0;
    // Pictures drawn now: new, changed, or altered since they were written.
    std::size_t drawn = 0;
    // Pictures already right.
    std::size_t unchanged = 0;
    // Pictures made before that nothing asks for now, or that real art replaces.
    std::size_t removed = 0;
    // Pictures that could not be drawn or written, and a resource folder that is missing.
    std::size_t failed = 0;

    // One line with every count.
    std::string Line() const;
};

} // namespace zereziv::tools
