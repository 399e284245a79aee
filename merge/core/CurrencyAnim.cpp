/*
 * Plays one flight of currency icons and then removes the effect object. The constructor hides the
 * effect and works out where each burst ends; PlayCurrencyAnim starts the bursts, the last one
 * leads into Collect, and Collect ends in Finish. The early exits go to Finish too, so the action
 * still runs when the effect or the counter has gone. The object must be owned by a shared_ptr,
 * because the callbacks hold it through shared_from_this.
 */
#include "merge/core/CurrencyAnim.h"

#include "engine/math/Random.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Tool.h"

#include <cstddef>
#include <utility>

namespace zereziv {
namespace {

constexpr int FullTurnDegrees = 360;

} // namespace

CurrencyAnim::CurrencyAnim(engine::Transform& effect, engine::Transform& counter,
                           const std::string& spritePath)
    : transform(&effect), target(&counter) {
    effect.gameObject().SetActive(false);
    const auto sprite = Qam_AssetManager::Instance()->LoadSprite(spritePath);
    for (auto* child : effect.children()) {
        auto* image = child->gameObject().GetComponent<engine::Image>();
        if (image == nullptr) {
            continue;
        }
        const engine::Vector3 start = child->localPosition();
        currencyArr.emplace_back(image);
        // The burst runs 50 units along the line towards the effect's origin: an icon at (80, 0,
        // 0) ends at (30, 0, 0), one at (30, 0, 0) passes the origin to (-20, 0, 0).
        currencyEndPos.push_back(start - start.normalized() * BurstDistance);
        if (sprite) {
            image->sprite = sprite;
        }
    }
}

void CurrencyAnim::PlayCurrencyAnim(const engine::Vector3& position, std::function<void()> action,
                                    bool isRotate) {
    if (!transform) {
        Finish(action);
        return;
    }
    transform->SetPosition(position);
    transform->SetAsLastSibling();
    transform->gameObject().SetActive(true);
    if (currencyArr.empty()) {
        Finish(action);
        return;
    }
    const auto self = shared_from_this();
    for (std::size_t i = 0; i < currencyArr.size(); ++i) {
        engine::Transform& icon = currencyArr[i]->transform();
        if (isRotate) {
            const auto angle = static_cast<float>(engine::Random::Range(0, FullTurnDegrees));
            engine::DOLocalRotateZ(icon, angle, BurstSeconds).SetEase(engine::Ease::InCirc);
        }
        // The last icon takes the full 0.4 s and the others 0.1 to 0.4 s, so its completion alone
        // can start the collecting.
        const bool last = i + 1 == currencyArr.size();
        const float seconds = last ? BurstSeconds : engine::Random::Range(ShortestBurstSeconds, BurstSeconds);
        auto burst = engine::DOLocalMove(icon, currencyEndPos[i], seconds).SetEase(engine::Ease::OutCirc);
        if (last) {
            burst.OnComplete([self, action] { self->Collect(action); });
        }
    }
}

void CurrencyAnim::Collect(std::function<void()> action) {
    if (!target) {
        Finish(action);
        return;
    }
    const auto self = shared_from_this();
    Tool::instance().Collect(currencyArr, *target, CollectSeconds, [self, action] { self->Finish(action); });
}

void CurrencyAnim::Finish(const std::function<void()>& action) {
    if (transform) {
        transform->gameObject().SetActive(false);
        engine::World::Current().Destroy(transform->gameObject());
    }
    // Runs last, after the effect is hidden and handed to Destroy.
    if (action) {
        action();
    }
}

} // namespace zereziv
