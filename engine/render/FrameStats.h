#pragma once

#include <cstdint>

namespace engine {

// What the last composed frame cost.
struct FrameStats {
    // Of the frame's pixels, how many were cleared and drawn again.
    std::int64_t pixelsRedrawn = 0;
    // The pixels the draws that ran may change, each counted once per draw (inside what was redrawn).
    std::int64_t pixelsDrawn = 0;
};

} // namespace engine
