/*
 * Starts a currency animation from the start point's current position to the target, under this
 * component's own transform, passing the caller's action along to it.
 */
#include "merge/core/CollectCoin.h"

#include "merge/core/CurrencyAnim.h"

#include <memory>
#include <utility>

namespace zereziv {

void CollectCoin::PlayCoin(engine::Transform& startPoint, engine::Transform& target,
                           std::function<void()> action, const std::string& spritePath, bool isRotate) {
    const auto currencyAnim = std::make_shared<CurrencyAnim>(transform(), target, spritePath);
    currencyAnim->PlayCurrencyAnim(startPoint.position(), std::move(action), isRotate);
}

} // namespace zereziv
