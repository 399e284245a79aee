/*
 * Turns a change of a tab's toggle into a change of category. Start finds the toggle, the
 * highlight and the slide button; OnClickSelectButton then updates the highlight and, if the
 * category is new, the palette, the page in PanelManager, the strip and the analytics event.
 */
#include "features/dressup/SelectButton.h"

#include "core/AudioManager.h"
#include "core/FireBasemgr.h"
#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "features/dressup/ButtonSpriteChange.h"
#include "features/dressup/ColorManager.h"
#include "features/dressup/PanelManager.h"

#include <string>

namespace zereziv {

void SelectButton::Declare(engine::ComponentType<SelectButton>& type) {
    type.Field("myEquipType", &SelectButton::myEquipType);
}

void SelectButton::Start() {
    button = GetComponent<engine::Toggle>();
    if (engine::GameObject* slide = engine::GameObject::FindWithTag(SlideButtonTag)) {
        buttonSpriteBody = slide->GetComponent<ButtonSpriteChange>();
    }
    // Both the highlight and the place in the strip come from the parent, since the tab sits
    // inside a holder. Without a parent there is no highlight and the place stays 0.
    if (engine::Transform* parent = transform().parent()) {
        selectBG = parent->gameObject().GetComponent<engine::Image>();
        m_pos = parent->GetSiblingIndex();
    }
    if (!button) {
        engine::Debug::LogError("SelectButton: the tab \"" + gameObject().name() + "\" has no Toggle");
        return;
    }
    // Added before the saved-outfits tab is switched on below, so that this first change can reach
    // the handler. PanelManager also starts at None, so the handler then sets the highlight and
    // stops at the category check.
    button->onValueChanged.AddListener(*this, &SelectButton::OnClickSelectButton);
    if (myEquipType == BigEquipTypeID::None) {
        button->SetIsOn(true);
    }
}

void SelectButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (AudioManager::_instance) {
        AudioManager::_instance->ClickPlay();
    }
}

void SelectButton::OnClickSelectButton(bool ison) {
    if (selectBG) {
        selectBG->SetEnabled(ison);
    }
    RequestInterstitial(ison);
    auto pages = PanelManager::Instance();
    // Stops a repeated choice, and also the off call of the tab being left, as its category is
    // still current then. That off call must come before the new tab's on call: ison is not tested
    // below, so a late one would select the old category again.
    if (pages->CurrentType() == myEquipType) {
        return;
    }
    if (ColorManager::_instance) {
        ColorManager::_instance->SetSprite(myEquipType);
    }
    pages->CurrentType(myEquipType);
    // Places 0 to 2 leave the strip alone; place 3 is the first to press the slide button, and
    // just while its State is false, because a press toggles it.
    if (m_pos > LastPlaceInView && buttonSpriteBody && !buttonSpriteBody->State) {
        buttonSpriteBody->OnClickButton();
    }
    FireBasemgr::Instance()->FirebaseEvnet(SelectEventPrefix + engine::EnumToString(myEquipType));
}

void SelectButton::RequestInterstitial(bool ison) {
    // The interstitial applies its own cool-down.
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, "an interstitial as the tab \"" + engine::EnumToString(myEquipType) +
                                                      "\" goes " + (ison ? "on" : "off"));
}

} // namespace zereziv
