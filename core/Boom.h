#pragma once

#include "core/AwardType.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Transform;
} // namespace engine

namespace zereziv {

class FrameAnim;

// The burst of coins or diamonds that follows a confirmed gold or diamond reward: its bits (the children
// carrying an EffectItem) fall, bounce and fly to the gold or diamond counter, and then the award pop-up
// shows the next reward. One per scene.
class Boom : public engine::MonoBehaviour {
public:
    static constexpr const char* DiamondSpritePath = "StaticImage/Diamondicon";

    static inline engine::Ref<Boom> _instance;

    static void Declare(engine::ComponentType<Boom>& type);

    // The image of every bit.
    std::vector<engine::Ref<engine::Image>> images;
    // Where the bits of a gold or a diamond burst fly; set in the template.
    engine::Ref<engine::Transform> CoinPos;
    engine::Ref<engine::Transform> DiamondPos;
    // The destination of the current burst.
    engine::Ref<engine::Transform> target;
    // The frame animations on DiamondPos and CoinPos.
    engine::Ref<FrameAnim> diamondFrame;
    engine::Ref<FrameAnim> coinFrame;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> DiamondSprite;
    int childCount = 0;

    bool IsToNextAward() const { return isToNextAward; }
    // Writing true first shows the next pending reward on the hub's award pop-up.
    void IsToNextAward(bool value);

    void Awake() override;

    // Dresses every bit as a diamond or a coin, aims them at its counter and lets them fall.
    void ToBoom(AwardType awardType);

private:
    bool isToNextAward = false;
};

} // namespace zereziv
