#pragma once

#include <cstdint>
#include <functional>

namespace engine::device {

// Real time in seconds, for delays measured while the game runs (the engine's real-time source).
using RealTimeFunction = std::function<double()>;

// The wall clock: UTC seconds since the Unix epoch (the engine's injectable wall clock).
using WallClockFunction = std::function<std::int64_t()>;

} // namespace engine::device
