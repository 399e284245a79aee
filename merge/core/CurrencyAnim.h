#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zereziv {

// One play of a flying-currency effect: its icons burst out from the start point, then fly into the
// counter icon. The play keeps itself alive through its tweens; the spent effect object is destroyed.
class CurrencyAnim : public std::enable_shared_from_this<CurrencyAnim> {
public:
    static constexpr float BurstDistance = 50.0f;
    static constexpr float BurstSeconds = 0.4f;
    static constexpr float ShortestBurstSeconds = 0.1f;
    static constexpr float CollectSeconds = 0.7f;

    // Deactivates the effect and gives every child icon the sprite at spritePath.
    CurrencyAnim(engine::Transform& effect, engine::Transform& counter, const std::string& spritePath);

    // At the world position; action (may be empty) runs when the last icon reaches the counter, at once
    // when the effect has no icon.
    void PlayCurrencyAnim(const engine::Vector3& position, std::function<void()> action, bool isRotate);

private:
    void Collect(std::function<void()> action);
    void Finish(const std::function<void()>& action);

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Image>> currencyArr;
    std::vector<engine::Vector3> currencyEndPos;
};

} // namespace zereziv
