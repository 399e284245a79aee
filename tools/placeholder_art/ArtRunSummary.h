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
    // Pictures and sounds made before that nothing asks for now, or that real ones replace.
    std::size_t removed = 0;
    // Pictures and sounds that could not be made or written, and a resource folder that is missing.
    std::size_t failed = 0;
    // Of the pictures drawn now, those drawn from the glyph table, and those that fell back to a
    // labelled shape (a name the table lacks, or a glyph the emoji font lacks or the font missing).
    std::size_t fromTable = 0;
    std::size_t fellBack = 0;
    // Stand-in sounds without a real clip among the resources: recorded, generated, and of those
    // the ones written now.
    std::size_t recorded = 0;
    std::size_t generated = 0;
    std::size_t soundsWritten = 0;

    // One line with every count.
    std::string Line() const;
};

} // namespace zereziv::tools
