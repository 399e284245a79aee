#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

namespace zereziv {

// The main screen's controller: decides on the first visit whether the tutorial runs, owns the make
// button and gives the tutorial its three highlight targets.
class Qam_MainPanelCtr final : public engine::MonoBehaviour {
public:
    // The make button's image: the tutorial's first target.
    engine::Ref<engine::Image> guideImage1;

    // The tutorial ball "UI/GuideBall/Ball", moved onto the second board cell on its first read.
    engine::Image* GuideImage2();
    // The skins button's image.
    engine::Image* Set();

    // Advances the tutorial while it runs, then buys the next ball.
    void OnClickMakeButton();

    void Awake() override;
    void Start() override;

private:
    void PlaceOnSecondCell(engine::Image& ball) const;

    engine::Ref<engine::Image> guideImage2_;
    engine::Ref<engine::Image> set_;
};

} // namespace zereziv
