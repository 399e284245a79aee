/*
 * Alternates between asking a condition and running a frame, up to a real-time deadline.
 */
#include "tests/support/RunFrames.h"

namespace zereziv::testing {

bool RunFramesUntil(engine::testing::TestWorld& world, const std::function<bool()>& done,
                    std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // done() is asked before the deadline, so a condition met by the last frame still counts, even
    // past the bound.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        world.runtime().Frame();
    }
    return true;
}

} // namespace zereziv::testing
