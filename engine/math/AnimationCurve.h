#pragma once

#include "engine/math/Keyframe.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// A curve through keys, each segment a cubic Hermite between two neighbouring keys. Before the first key
// it holds the first value and after the last the last; one key gives a constant and no key gives 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept sorted by time; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t length() const { return keys_.size(); }
    void SetKeys(std::vector<Keyframe> keys);
    // Inserts in time order (after keys of the same time) and returns the new key's index.
    std::size_t AddKey(const Keyframe& key);
    std::size_t AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
