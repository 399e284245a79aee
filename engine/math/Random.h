#pragma once

#include "engine/math/RandomSource.h"

#include <cstdint>
#include <memory>

namespace engine {

// The game's random calls, served by the one current RandomSource. Until something is bound, a source
// seeded from the system's entropy is used; tests and the headless world bind a seeded one.
class Random {
public:
    static RandomSource& current();
    // Binds the source every later call uses and returns the previous one; nullptr binds a fresh
    // entropy-seeded source.
    static std::shared_ptr<RandomSource> SetCurrent(std::shared_ptr<RandomSource> source);
    // Reseeds the current source.
    static void InitState(std::uint32_t seed) { current().Seed(seed); }

    // Uniform over [min, maxExclusive); min when maxExclusive <= min. "a to b" inclusive is Range(a, b + 1).
    static int Range(int min, int maxExclusive) { return current().RandomInt(min, maxExclusive); }
    // Uniform over [min, max].
    static float Range(float min, float max) { return current().RandomFloat(min, max); }
    // Uniform over [0, 1].
    static float value() { return current().Value(); }
};

} // namespace engine
