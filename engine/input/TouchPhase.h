/*
 * Names the stages a reported touch can be in.
 */
#pragma once

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

} // namespace engine
