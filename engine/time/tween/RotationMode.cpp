/*
 * Picks the function that turns a rotation tween's start and requested angles into its end angles.
 */
#include "engine/time/tween/RotationMode.h"

#include <cmath>

namespace engine {

namespace {

// The turn from a to b folded into (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: from 350 to
    // 10 gives -340, then 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

} // namespace

EndResolver RotationEnd(RotationMode mode) {
    switch (mode) {
    case RotationMode::To:
        return [](const TweenValue& start, const TweenValue& requested) {
            TweenValue end = requested;
            for (int i = 0; i < end.count; ++i) {
                // The end may leave [0, 360): from 350 to 10 it is 370, which carries the tween
                // across zero.
                end[i] = start[i] + ShortestTurn(start[i], requested[i]);
            }
            return end;
        };
    case RotationMode::Add:
        return [](const TweenValue& start, const TweenValue& requested) { return start + requested; };
    case RotationMode::Beyond360:
        break;
    }
    return [](const TweenValue&, const TweenValue& requested) { return requested; };
}

} // namespace engine
