#pragma once

#include "engine/testing/TestWorld.h"

#include <chrono>
#include <functional>

namespace zereziv::testing {

// Runs frames without moving the game's clock until done() holds, at most for bound of real time:
// the way to wait for replies of a real server, which complete inside a frame. Game time moves only by
// the test's own Step calls. False when the bound passed first.
bool RunFramesUntil(engine::testing::TestWorld& world, const std::function<bool()>& done,
                    std::chrono::milliseconds bound = std::chrono::seconds(5));

} // namespace zereziv::testing
