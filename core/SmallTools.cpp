#include "core/SmallTools.h"

#include "engine/core/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/time/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace zereziv {

void SmallTools::Awake() { _instance = this; }

void SmallTools::InsTips(engine::Transform& parent) {
    engine::GameObject* holder = engine::Instantiate(std::string_view(TipTemplate), &parent);
    if (holder == nullptr) {
        return;
    }
    tipCG = holder->GetComponent<engine::CanvasGroup>();
    tipRect = dynamic_cast<engine::RectTransform*>(&holder->transform());
    engine::Transform* text = holder->transform().Find("Text");
    tip = text != nullptr ? text->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!tipCG || !tipRect || !tip) {
        engine::Debug::LogError("SmallTools: the template Prefabs/tip needs a canvas group, a rectangle and a "
                                "child \"Text\" with a text");
    }
}

void SmallTools::ShowToast(const std::string& msg, int /*time*/) {
    if (toast_) {
        StopCoroutine(toast_);
    }
    toast_ = StartCoroutine(Toast(msg));
}

engine::Routine SmallTools::Toast(std::string msg) {
    if (!tipCG || !tipRect || !tip) {
        engine::Debug::LogWarning("SmallTools: no toast holder to show \"" + msg + "\"");
        co_return;
    }
    engine::DORewindAll(*tipCG);
    engine::DORewindAll(*tipRect);
    tip->text = msg;
    tipRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    tipCG->SetAlpha(1.0f);
    engine::DOAnchorPos(*tipRect, engine::Vector2(0.0f, ToastRise), ToastRiseSeconds).SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds{ToastFadeAfter};
    if (tipCG) {
        engine::DOFade(*tipCG, 0.0f, ToastFadeSeconds);
    }
}

} // namespace zereziv
