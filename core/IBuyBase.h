#pragma once

#include "engine/math/Vector2.h"
#include "zereziv/records/CoinType.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace zereziv {

// Anything bought through the buy dialog: it tells the dialog its pictures and cost kind and
// sends its own purchase to the server.
class IBuyBase {
public:
    virtual ~IBuyBase() = default;

    // The picture in the dialog; null means GetMySprite().
    virtual std::shared_ptr<engine::Sprite> BuyIcon() const = 0;
    // The picture the award pop-up shows after the purchase; null means GetMySprite().
    virtual std::shared_ptr<engine::Sprite> BucceedIcon() const = 0;
    virtual CoinType BuyType() const = 0;
    // Runs when Buy is pressed, before the request.
    virtual void OnClickBuySucceed() = 0;
    virtual void OnClickBuyFile() = 0;
    virtual std::shared_ptr<engine::Sprite> GetMySprite() = 0;
    // The picture's scale in the dialog and in the award pop-up.
    virtual engine::Vector2 GetScale() = 0;
    // Sends the purchase (or first plays the item's own video).
    virtual void HttpRequest() = 0;
};

} // namespace zereziv
