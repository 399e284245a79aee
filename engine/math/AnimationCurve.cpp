/*
 * Keeps keys sorted by time and evaluates the curve by finding the segment around a time with a
 * binary search. The constructor, SetKeys and AddKey all maintain the order on which that search
 * depends.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {
bool EarlierTime(float time, const Keyframe& key) {
    return time < key.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

std::size_t AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, EarlierTime);
    return static_cast<std::size_t>(std::distance(keys_.begin(), keys_.insert(at, key)));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // The two end checks also protect the search: a number that passes both lies strictly between
    // the first and last key, so next has a key before it and is not end().
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key later than time ends the segment; a segment of zero length is never chosen.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time, EarlierTime);
    const Keyframe& k0 = *std::prev(next);
    const Keyframe& k1 = *next;
    // Tangents are slopes per unit of time, so they are multiplied by span to fit s, which runs
    // from 0 to 1. With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and
    // the value 1.5625.
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace engine
