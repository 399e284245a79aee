#pragma once

#include "engine/input/KeyCode.h"

#include <SDL.h>

namespace engine {

// The engine key for an SDL key; KeyCode::None for keys the game never reads.
KeyCode KeyFromSdl(SDL_Keycode key);

} // namespace engine
