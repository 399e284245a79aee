#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/time/tween/SequenceHandle.h"

namespace zereziv {

// One cloud of the cloud transition: a paused, reusable move to its end position.
class CanvasSortLayer : public engine::MonoBehaviour {
public:
    static constexpr float MoveSeconds = 0.4f;

    static void Declare(engine::ComponentType<CanvasSortLayer>& type);

    // The cloud's local end position.
    float sqOpen_EndValueX = 0.0f;
    float sqOpen_EndValueY = 0.0f;
    engine::SequenceHandle sqOpen;

    // Builds the move; called by the transition that holds the cloud.
    void OnAwake();
    // Restart the move from its start.
    void InitClose_Open();
    void InitOpen_Close();
    // Play the move backwards.
    void InitClose_Close();
    void InitOpen_Open();
};

} // namespace zereziv
