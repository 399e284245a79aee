#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the descendants to the rectangle of its object; the object's own graphic is drawn when
// showMaskGraphic.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

} // namespace engine
