#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "zereziv/records/BigEquipTypeID.h"

namespace engine {
class Image;
class Toggle;
} // namespace engine

namespace zereziv {

class ButtonSpriteChange;

// One category tab of the dress-up screen, a toggle of the strip's group: switching it on shows its page.
class SelectButton : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    // The tag of the slide button's object.
    static constexpr const char* SlideButtonTag = "poston";
    static constexpr const char* SelectEventPrefix = "BodySelect_";
    // From this place in the strip on, choosing a tab brings a slid-down strip back up.
    static constexpr int LastPlaceInView = 2;

    static void Declare(engine::ComponentType<SelectButton>& type);

    engine::Ref<engine::Toggle> button;
    // -1: the saved-outfits tab.
    BigEquipTypeID myEquipType = BigEquipTypeID::None;
    engine::Ref<ButtonSpriteChange> buttonSpriteBody;
    // The highlight: the image of the tab's parent.
    engine::Ref<engine::Image> selectBG;
    // The tab's place in the strip, from 0.
    int m_pos = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    void OnClickSelectButton(bool ison);

private:
    void RequestInterstitial(bool ison);
};

} // namespace zereziv
