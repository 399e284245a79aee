#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the descendants to the rectangle of its object, without a graphic of its own.
class RectMask2D : public Behaviour {};

} // namespace engine
