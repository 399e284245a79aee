#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

namespace zereziv {

class CloundLaunchAni;

// The dress-up scene's front canvas, which holds the cloud transition played before the merge game.
class BeforeCanvas : public engine::MonoBehaviour {
public:
    static inline engine::Ref<BeforeCanvas> instance;

    static void Declare(engine::ComponentType<BeforeCanvas>& type);

    engine::Ref<CloundLaunchAni> cloundLaunchAni;

    void Awake() override;
};

} // namespace zereziv
