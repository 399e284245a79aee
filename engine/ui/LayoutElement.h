#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Per-child layout settings: an ignored child is left where it is, and a fitter on an object without a layout
// group takes its preferred size from here (-1: none).
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

} // namespace engine
