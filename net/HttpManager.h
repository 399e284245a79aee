#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace zereziv {

// The client of the game server on the shared object "Common(Clone)", which survives scene changes.
// The server link itself is not built yet: its panel and configuration calls only say so.
class HttpManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<HttpManager> instance;

    static void Declare(engine::ComponentType<HttpManager>& type);

    // Set in the shared template: lets the back key close any panel.
    bool IsDebug = false;

    void Awake() override;

    // Builds the hub, the account panel and the subscription panel of the current scene.
    void LoginStartPanel();
    // Asks the publisher's service for its configuration again.
    void RevertFunction();
};

} // namespace zereziv
