/*
 * Builds one move to the declared local end position and replays it on demand. OnAwake must run
 * first, since the four Init methods all drive the one sequence it leaves in sqOpen.
 */
#include "core/CanvasSortLayer.h"

#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/time/tween/Ease.h"

namespace zereziv {

void CanvasSortLayer::Declare(engine::ComponentType<CanvasSortLayer>& type) {
    type.Field("sqOpen_EndValueX", &CanvasSortLayer::sqOpen_EndValueX)
        .Field("sqOpen_EndValueY", &CanvasSortLayer::sqOpen_EndValueY);
}

void CanvasSortLayer::OnAwake() {
    sqOpen = engine::DOSequence();
    // The end z is fixed at 0.
    const auto move = engine::DOLocalMove(
        transform(), engine::Vector3(sqOpen_EndValueX, sqOpen_EndValueY, 0.0f), MoveSeconds);
    move.SetEase(engine::Ease::Linear);
    sqOpen.Append(move);
    // Kept after it completes so that it can be replayed in both directions.
    sqOpen.SetAutoKill(false);
    // The cloud stays where the scene put it until an Init method starts the sequence.
    sqOpen.Pause();
}

void CanvasSortLayer::InitClose_Open() {
    sqOpen.Restart();
}

void CanvasSortLayer::InitOpen_Close() {
    sqOpen.Restart();
}

void CanvasSortLayer::InitClose_Close() {
    sqOpen.PlayBackwards();
}

void CanvasSortLayer::InitOpen_Open() {
    sqOpen.PlayBackwards();
}

} // namespace zereziv
