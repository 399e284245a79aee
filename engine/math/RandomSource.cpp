/*
 * Serves each draw from the queue of preset results if it holds any, and otherwise from the
 * Mersenne Twister engine. A queued result leaves the engine where it was, so the seeded sequence
 * resumes unchanged afterwards. Value goes through RandomFloat and so follows the same queue and
 * range checks.
 */
#include "engine/math/RandomSource.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr float kUnitSteps = 16777215.0f; // 2^24 - 1
} // namespace

RandomSource::RandomSource(std::uint32_t seed) : engine_(seed) {}

void RandomSource::Seed(std::uint32_t seed) {
    engine_.seed(seed);
}

int RandomSource::RandomInt(int min, int maxExclusive) {
    // Tested before the queue, so an empty range leaves a queued value for the next draw.
    if (maxExclusive <= min) {
        return min;
    }
    if (!queue_.empty()) {
        const int value = TakeQueued(true, "RandomInt").intValue;
        // The value has already left the queue when this throws.
        if (value < min || value >= maxExclusive) {
            throw std::logic_error("queued int " + std::to_string(value) + " is outside [" +
                                   std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
        }
        return value;
    }
    // Rejection keeps every value equally likely: draws at or above the last whole multiple of the range
    // size are thrown away.
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // For a range of 6 the limit is 4294967292, so the top 4 of the 2^32 possible draws are
    // rejected; without that, results 0 to 3 would come up slightly more often.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / range * range;
    std::uint64_t draw = engine_();
    while (draw >= limit) {
        draw = engine_();
    }
    // Added in 64 bits because the remainder of a wide range may not fit an int.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % range));
}

float RandomSource::RandomFloat(float min, float max) {
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    if (!queue_.empty()) {
        const float value = TakeQueued(false, "RandomFloat").floatValue;
        // Written as a negation so that a NaN is rejected too.
        if (!(value >= low && value <= high)) {
            throw std::logic_error("queued float " + std::to_string(value) + " is outside [" +
                                   std::to_string(low) + ", " + std::to_string(high) + "]");
        }
        return value;
    }
    const float value = min + (max - min) * NextUnit();
    // Rounding in the step above may land a hair outside.
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

float RandomSource::Value() {
    return RandomFloat(0.0f, 1.0f);
}

void RandomSource::QueueInt(int value) {
    queue_.push_back({true, value, 0.0f});
}

void RandomSource::QueueFloat(float value) {
    queue_.push_back({false, 0, value});
}

RandomSource::Queued RandomSource::TakeQueued(bool wantInt, const char* call) {
    const Queued head = queue_.front();
    // A head of the wrong kind throws before the pop and stays queued. Callers make sure the queue
    // is not empty.
    if (head.isInt != wantInt) {
        throw std::logic_error(std::string(call) + " found a queued " + (head.isInt ? "int" : "float") +
                               " at the head of the queue");
    }
    queue_.pop_front();
    return head;
}

float RandomSource::NextUnit() {
    // The top 24 bits run from 0 to 16777215, so both 0 and exactly 1 can come out.
    return static_cast<float>(engine_() >> 8) / kUnitSteps;
}

} // namespace engine
