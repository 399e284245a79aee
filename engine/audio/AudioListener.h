#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Where sound is heard, one per camera. While none is enabled on an active object, nothing is heard.
class AudioListener final : public Behaviour {
public:
    // The listeners enabled on active objects now.
    static int enabledCount();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
