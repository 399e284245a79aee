#pragma once

namespace engine {

// Restart: each loop from the start again. Yoyo: the direction alternates, each direction one loop.
// Incremental: each loop shifts start and end by (end - start).
enum class LoopType { Restart, Yoyo, Incremental };

} // namespace engine
