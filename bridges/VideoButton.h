#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace zereziv {

// A button that opens the watch-a-video panel.
class VideoButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;

    void Start() override;
};

} // namespace zereziv
