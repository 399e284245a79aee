#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// A seedable generator over std::mt19937 with its own mapping to ranges, so a seed gives the same
// sequence with every standard library. Tests can queue exact results that the next draws return first.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed);

    // Restarts the sequence; queued values stay queued.
    void Seed(std::uint32_t seed);

    // Uniform over [min, maxExclusive). When maxExclusive <= min it returns min and draws nothing.
    int RandomInt(int min, int maxExclusive);
    // Uniform over [min, max] (either order).
    float RandomFloat(float min, float max);
    // Uniform over [0, 1].
    float Value();

    // The next draw returns this value. Draws take queued values in order; an int is for RandomInt only and a
    // float for RandomFloat and Value, and it must lie in the asked range: std::logic_error otherwise.
    void QueueInt(int value);
    void QueueFloat(float value);
    std::size_t queuedCount() const { return queue_.size(); }
    void ClearQueue() { queue_.clear(); }

private:
    struct Queued {
        bool isInt;
        int intValue;
        float floatValue;
    };

    // Removes and returns the queue head after checking that it is of the asked kind.
    Queued TakeQueued(bool wantInt, const char* call);
    // [0, 1] in steps of 1 / (2^24 - 1): 24 random bits are exact in a float.
    float NextUnit();

    std::mt19937 engine_;
    std::deque<Queued> queue_;
};

} // namespace engine
