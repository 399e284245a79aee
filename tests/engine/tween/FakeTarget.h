/*
 * Gives tween tests one value behind a TweenProperty whose callbacks lead back to the same object,
 * so a test can watch reads and writes or pretend that the target was destroyed.
 */
#pragma once

#include "engine/time/tween/TweenProperty.h"
#include "engine/time/tween/TweenValue.h"

#include <cstdint>
#include <vector>

namespace tweentest {

// A target with one value that counts how the tween touched it.
struct FakeTarget {
    explicit FakeTarget(engine::TweenValue initial, std::uint64_t id = 1) : value(initial), key(id) {}

    // The callbacks hold this, so the target must stay at its address for as long as a tween may
    // use them.
    engine::TweenProperty Property() {
        return engine::TweenProperty{
            [this] {
                ++gets;
                return value;
            },
            [this](const engine::TweenValue& v) {
                value = v;
                written.push_back(v[0]);
            },
            key,
            [this] { return alive; },
        };
    }

    float x() const { return value[0]; }

    engine::TweenValue value;
    std::uint64_t key;
    bool alive = true;
    int gets = 0;
    std::vector<float> written;
};

} // namespace tweentest
