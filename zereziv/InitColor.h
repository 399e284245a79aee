#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

namespace zereziv {

// Gives the hair the colour of the palette's last swatch once the login data has arrived.
class InitColor : public engine::MonoBehaviour {
public:
    // Seconds between tries while the palette has no swatches yet.
    static constexpr float RetryDelay = 2.0f;

    static inline engine::Ref<InitColor> _instance;

    static void Declare(engine::ComponentType<InitColor>& type);

    bool isInit = false;

    void Awake() override;

    // The login-data listener: once, when the swatches exist; until then it tries again later.
    void Init();
    // Clicks the palette's last swatch.
    void ResetBodyColor();

private:
    Listeners listeners_;
};

} // namespace zereziv
