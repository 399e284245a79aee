#pragma once

#include "engine/render/FrameDraw.h"

#include <cstddef>
#include <vector>

namespace engine {

// Where a frame differs from the one before it. The draws of both frames are matched in order (equal
// ends, then pair by pair or by longest common run); a pixel that no unmatched draw of either frame may
// touch is met by the same draws in the same order in both frames and so keeps its colour. The
// rectangles returned cover every unmatched draw's bounds, merged where that costs little.
class DirtyRegion {
public:
    // More rectangles than this merge into one box around them.
    static constexpr std::size_t kMaxRectangles = 16;
    // Middles longer than this (draws on each side multiplied) count as changed as a whole.
    static constexpr std::size_t kMaxMatchCells = 256 * 256;

    static std::vector<SDL_Rect> Between(const std::vector<FrameDraw>& before, const std::vector<FrameDraw>& after);

    // Merges rectangles that overlap, or whose box is hardly larger than they are, until none does.
    static std::vector<SDL_Rect> Merge(std::vector<SDL_Rect> rectangles);
};

} // namespace engine
