/*
 * Throws out a burst of coin or diamond images and links it to the award pop-up. Awake gathers the
 * bits, both target animations and both sprites once; ToBoom then picks a sprite and target and
 * restarts every bit. The flag set through IsToNextAward is more than state, since setting it true
 * also moves the pop-up on.
 */
#include "core/Boom.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/AssetsManager.h"
#include "core/AwardPanel.h"
#include "core/EffectItem.h"
#include "core/FrameAnim.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "features/shop/PayController.h"

namespace zereziv {

void Boom::Declare(engine::ComponentType<Boom>& type) {
    type.Field("CoinPos", &Boom::CoinPos).Field("DiamondPos", &Boom::DiamondPos);
}

// Every call with true shows a reward, even if the flag was already true; false only stores. The
// flag changes after the pop-up call, so code run by that call still sees the old value.
void Boom::IsToNextAward(bool value) {
    if (value) {
        if (AwardPanel* award = AwardPanel::OfHub("the next reward")) {
            award->ToNextAward();
        }
    }
    isToNextAward = value;
}

void Boom::Awake() {
    _instance = this;
    // Only direct children are searched, and those without an EffectItem are left alone.
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& bit = child->gameObject();
        if (bit.GetComponent<EffectItem>() == nullptr) {
            continue;
        }
        if (auto* image = bit.GetComponent<engine::Image>()) {
            images.emplace_back(image);
        } else {
            engine::Debug::LogError("Boom: the bit \"" + bit.name() + "\" has no image");
        }
    }
    // Counts the usable images, not the children: ten bits of which one lacks an image give 9.
    childCount = static_cast<int>(images.size());
    diamondFrame = DiamondPos ? DiamondPos->GetComponent<FrameAnim>() : nullptr;
    coinFrame = CoinPos ? CoinPos->GetComponent<FrameAnim>() : nullptr;
    if (!diamondFrame || !coinFrame) {
        engine::Debug::LogError("Boom: CoinPos and DiamondPos must be set, each with a frame animation");
    }
    const auto assets = AssetsManager::Instance();
    coinSprite = assets->GetImage(PayController::CoinSpritePath);
    DiamondSprite = assets->GetImage(DiamondSpritePath);
}

// Sprite and target are chosen before any bit is switched on, so whatever activation starts finds
// this burst's values.
void Boom::ToBoom(AwardType awardType) {
    std::shared_ptr<engine::Sprite> sprite;
    switch (awardType) {
    case AwardType::Diamond:
        sprite = DiamondSprite;
        target = DiamondPos;
        break;
    case AwardType::Glod:
        sprite = coinSprite;
        target = CoinPos;
        break;
    case AwardType::Praise:
    case AwardType::Item:
        engine::Debug::Log("Boom: a reward of type " + engine::EnumToString(awardType) + " has no burst");
        // Leaves before the target or a bit is touched, so a burst still running is not disturbed.
        return;
    }
    for (const auto& ref : images) {
        if (engine::Image* image = ref.Get()) {
            image->sprite = sprite;
            // A bit still out from the last burst starts again from its place.
            image->gameObject().SetActive(false);
            image->gameObject().SetActive(true);
        }
    }
}

} // namespace zereziv
