/*
 * Runs the loading screen: a bar that creeps forward, waits for the login data, then speeds up and
 * removes the screen. Awake prepares the network object and subscribes to two events;
 * NetDataLoaded calls Init, which sets isLogin, and DataLoaded calls ShowTipsHandler, which fills
 * in a random tip. Update reads isLogin to choose between the waiting and the finishing phase.
 * OnDestroy releases the listeners and announces LoginedOpenPanel.
 */
#include "core/LoadingPanel.h"

#include "core/CallBack.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/FrameAnim.h"
#include "core/LoadInternetState.h"
#include "core/PlayerManager.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/HttpManager.h"

#include <string>

namespace zereziv {
namespace {} // namespace

void LoadingPanel::Awake() {
    if (!HttpManager::instance) {
        // The shared object with the server client and the platform bridges; it outlives this scene.
        engine::Instantiate(std::string_view(CommonTemplate));
    } else {
        // Back in the dress-up scene after the cafe: the client exists, its panels do not.
        HttpManager::instance->LoginStartPanel();
        HttpManager::instance->RevertFunction();
    }

    text_ = RequiredChild<engine::Text>(*this, "Text");
    if (text_) {
        // Stays blank until DataLoaded supplies a tip.
        text_->text.clear();
    }
    thumb = RequiredChild<engine::RectTransform>(*this, "bg/thumb");
    slider = RequiredChild<engine::RectTransform>(*this, "bg/mask/slider");
    frameAnim = RequiredChild<FrameAnim>(*this, "eyes/Image");

    listeners_.Add(EventType::NetDataLoaded, CallBack<>(this, &LoadingPanel::Init));
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &LoadingPanel::ShowTipsHandler));

    speed = static_cast<float>(engine::Random::Range(15, 20));
}

void LoadingPanel::Start() {
    StartCoroutine(Opening());
}

engine::Routine LoadingPanel::Opening() {
    // The flag is static and may still be true from an earlier loading screen, so it is cleared
    // here.
    LoadInternetState::IsLoadingEnd = false;
    if (PlayerManager::Instance && PlayerManager::Instance->IsPad) {
        if (auto* scaler = GetComponentInParent<engine::CanvasScaler>()) {
            scaler->matchWidthOrHeight = 1.0f;
        }
    }
    if (SmallTools::_instance) {
        SmallTools::_instance->InsTips(transform());
    }
    // The eyes rest for two seconds after the first.
    co_await engine::WaitForSeconds{1.0f};
    if (frameAnim) {
        frameAnim->SetEnabled(false);
    }
    co_await engine::WaitForSeconds{2.0f};
    if (frameAnim) {
        frameAnim->SetEnabled(true);
    }
}

// Both stops are tested before moving, so the bar can pass them by less than one step: at speed 15
// and 5 units short of WaitStop, it moves once more and rests 10 beyond. After the login, speed
// grows by SpeedUp on each call, so the last stretch accelerates.
void LoadingPanel::Update() {
    if (!slider || !thumb) {
        return;
    }
    if (!isLogin) {
        if (slider->anchoredPosition().x >= WaitStop) {
            return;
        }
        MoveBar();
        return;
    }
    speed += SpeedUp;
    if (slider->anchoredPosition().x >= EndStop) {
        // The whole loading screen goes: this object's parent is the template's root.
        engine::Transform* parent = transform().parent();
        world().Destroy(parent != nullptr ? parent->gameObject() : gameObject());
        return;
    }
    MoveBar();
}

void LoadingPanel::MoveBar() {
    // Both get the same step, so the horizontal distance between them does not change here.
    for (engine::RectTransform* rect : {slider.Get(), thumb.Get()}) {
        const engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition(engine::Vector2(at.x + speed, at.y));
    }
}

void LoadingPanel::OnDestroy() {
    // Comes first so that IsLoadingEnd reads true even when the screen goes before the login data
    // arrived.
    Init();
    if (engine::GameObject* before = engine::GameObject::Find(ToastParent)) {
        // Toasts keep working once the loading screen is gone.
        if (SmallTools::_instance && SmallTools::_instance->tipRect) {
            SmallTools::_instance->tipRect->SetParent(&before->transform(), false);
        }
    }
    // Dropped before the broadcast, so this dying panel no longer reacts to events it may set off.
    listeners_.RemoveAll();
    EventCenter::Broadcast(EventType::LoginedOpenPanel);
    world().resources().UnloadUnusedAssets();
}

void LoadingPanel::Init() {
    isLogin = true;
    LoadInternetState::IsLoadingEnd = true;
}

void LoadingPanel::ShowTipsHandler() {
    auto data = DataManager::Instance();
    const auto& tips = data->tipsID;
    if (tips.empty() || !text_) {
        return;
    }
    // Indexing this way relies on an exclusive upper bound: with 3 tips, Range(0, 3) has to give
    // 0, 1 or 2. The empty list was ruled out above.
    const int tipId = tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    const auto found = data->languageDic.find(tipId);
    if (found == data->languageDic.end()) {
        engine::Debug::LogError("LoadingPanel: the language table has no text " + std::to_string(tipId) +
                                " for a loading tip");
        return;
    }
    text_->text = found->second;
}

} // namespace zereziv
