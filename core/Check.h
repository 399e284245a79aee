#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zereziv {

// The boot scene's one component: picks the first scene once per install and loads it.
class Check : public engine::MonoBehaviour {
public:
    // The stored choice: 0 undecided, 1 the mini-game menu, 2 the dress-up game.
    static constexpr const char* HasGameKey = "HASGAME";

    void Start() override;

private:
    static std::string ChooseScene();
};

} // namespace zereziv
