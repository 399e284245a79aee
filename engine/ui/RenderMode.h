#pragma once

#include "engine/text/EnumNames.h"

namespace engine {

// Overlay canvases are drawn over everything in screen pixels; camera canvases stand at a plane distance in
// front of their camera; world canvases are placed in the world like any object.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

ZZ_ENUM_NAMES(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {RenderMode::WorldSpace, "WorldSpace"})

} // namespace engine
