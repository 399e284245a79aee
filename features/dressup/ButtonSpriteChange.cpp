/*
 * Toggles the dress-up screen between strip up and strip down. Each tap plays the preset slide one
 * way or the other, moves the doll, swaps the arrow and flips State, then passes the new State to
 * SetEnable for the dependent objects. Slide, doll and arrow are each optional and skipped when
 * absent.
 */
#include "features/dressup/ButtonSpriteChange.h"

#include "core/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiFieldCodecs.h"

#include <cstddef>

namespace zereziv {

void ButtonSpriteChange::Declare(engine::ComponentType<ButtonSpriteChange>& type) {
    type.Field("dta", &ButtonSpriteChange::dta)
        .Field("suo", &ButtonSpriteChange::suo)
        .Field("shen", &ButtonSpriteChange::shen)
        .Field("bodyPos", &ButtonSpriteChange::bodyPos)
        .Field("disObject", &ButtonSpriteChange::disObject);
}

void ButtonSpriteChange::Start() {
    // With no children, image stays null and taps leave the arrow out.
    if (transform().childCount() != 0) {
        image = transform().GetChild(0).gameObject().GetComponent<engine::Image>();
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, &ButtonSpriteChange::OnClickButton);
    }
}

void ButtonSpriteChange::OnClickButton() {
    engine::TweenAnimation* slide = dta.Get();
    engine::Transform* body = bodyPos.Get();
    // State still holds the position before the tap: true means the strip is up, so the doll goes
    // from 250 down to 50 in 0.2 seconds.
    if (State) {
        if (slide != nullptr) {
            slide->PlayForward();
        }
        if (body != nullptr) {
            engine::DOLocalMoveY(*body, BodyDownY, BodySeconds);
        }
        if (image) {
            image->sprite = shen;
        }
        State = false;
    } else {
        if (slide != nullptr) {
            slide->PlayBackwards();
        }
        if (body != nullptr) {
            engine::DOLocalMoveY(*body, BodyUpY, BodySeconds);
        }
        if (image) {
            image->sprite = suo;
        }
        State = true;
    }
    SetEnable(State);
}

void ButtonSpriteChange::SetEnable(bool state) {
    const bool offered = DataManager::Instance()->ShowH5();
    for (std::size_t i = 0; i < disObject.size(); ++i) {
        // Without the mini-game centre the object at index 1 is passed over for both states, so it
        // keeps whatever visibility it had.
        if (i == 1 && !offered) {
            continue;
        }
        if (engine::GameObject* object = disObject[i].Get()) {
            object->SetActive(state);
        }
    }
}

} // namespace zereziv
