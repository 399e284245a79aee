#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"

namespace zereziv {

// The mini-game menu scene; for now only its way back to the dress-up game.
class MenuMgr : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentType<MenuMgr>& type);

    // Loads the dress-up game.
    void ToDress();
};

} // namespace zereziv
