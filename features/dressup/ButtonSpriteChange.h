#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
class TweenAnimation;
} // namespace engine

namespace zereziv {

// The dress-up screen's slide button: it slides the tab strip and pages down and back, moves the doll along
// and shows some objects only while the strip is up.
class ButtonSpriteChange : public engine::MonoBehaviour {
public:
    // The doll's height with the strip up and with it slid down.
    static constexpr float BodyUpY = 250.0f;
    static constexpr float BodyDownY = 50.0f;
    static constexpr float BodySeconds = 0.2f;

    static void Declare(engine::ComponentType<ButtonSpriteChange>& type);

    // The preset slide.
    engine::Ref<engine::TweenAnimation> dta;
    // The arrow: the image of the first child.
    engine::Ref<engine::Image> image;
    // True while the strip is up.
    bool State = true;
    // The arrows shown with the strip up and slid down.
    std::shared_ptr<engine::Sprite> suo;
    std::shared_ptr<engine::Sprite> shen;
    // Moved along with the strip; may be absent.
    engine::Ref<engine::Transform> bodyPos;
    // Shown only while the strip is up; the second one only while the mini-game centre is offered.
    std::vector<engine::Ref<engine::GameObject>> disObject;

    void Start() override;

    void OnClickButton();
    void SetEnable(bool state);
};

} // namespace zereziv
