#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <vector>

namespace zereziv {

class CanvasSortLayer;

// The cloud scene transition: the clouds among its children move together. On an object named
// "Close" opening replays the clouds' moves and closing plays them backwards; elsewhere the reverse.
class CloundLaunchAni : public engine::MonoBehaviour {
public:
    static constexpr const char* CloseName = "Close";

    static void Declare(engine::ComponentType<CloundLaunchAni>& type);

    std::vector<engine::Ref<CanvasSortLayer>> childArray;

    void Awake() override;
    void Open();
    void Close();
};

} // namespace zereziv
