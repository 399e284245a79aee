#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace zereziv {

// On the root of a flying-currency template: starts one play of its icons.
class CollectCoin final : public engine::MonoBehaviour {
public:
    // From the start point's world position into the counter icon; action (may be empty) runs when the
    // last icon arrives, and the spent effect object is destroyed.
    void PlayCoin(engine::Transform& startPoint, engine::Transform& target, std::function<void()> action,
                  const std::string& spritePath, bool isRotate);
};

} // namespace zereziv
