#include "core/PlayerManager.h"

#include "core/DataManager.h"
#include "core/EventContent.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "net/HttpManager.h"

#include <cmath>

namespace zereziv {
namespace {
// Diagonal over three times the density, as the game has always measured it.
constexpr double TabletMeasure = 7.0;
constexpr float MatchHeight = 1.0f;
} // namespace

void PlayerManager::Declare(engine::ComponentType<PlayerManager>& type) {
    type.Field("Good_Parent", &PlayerManager::Good_Parent)
        .Field("PlayerTransform", &PlayerManager::PlayerTransform)
        .Field("TaoTransform", &PlayerManager::TaoTransform)
        .Field("RoomTaoTransform", &PlayerManager::RoomTaoTransform)
        .Field("RoomCreateTransform", &PlayerManager::RoomCreateTransform)
        .Field("CanvasGroup", &PlayerManager::CanvasGroup)
        .Field("IsPad", &PlayerManager::IsPad)
        .Method("BackPressedResult", &PlayerManager::BackPressedResult)
        .Method("ExitGame", &PlayerManager::ExitGame)
        .Method("OnClickOpenStore", &PlayerManager::OnClickOpenStore);
}

bool PlayerManager::IsTabletScreen(int width, int height, float dpi) {
    if (!(dpi > 0.0f)) {
        return false;
    }
    const double w = width;
    const double h = height;
    return std::sqrt(w * w + h * h) / (static_cast<double>(dpi) * 3.0) >= TabletMeasure;
}

void PlayerManager::Awake() {
    Instance = this;

    engine::GameObject* root = engine::GameObject::Find(SceneRoot);
    if (root == nullptr) {
        engine::Debug::LogError(std::string("PlayerManager: the scene has no object named ") + SceneRoot);
    }
    engine::Instantiate(std::string_view(LoadingTemplate), root != nullptr ? &root->transform() : nullptr);

    auto events = EventManager::Instance();
    events->OnClickEvent.Add(EventManager::JsonChangeDelegate(this, &PlayerManager::ChangeBodyImage));
    events->RoomOnClickEvent.Add(EventManager::RoomJsonChangeDelegate(this, &PlayerManager::RoomChangeImage));

    engine::Input::SetSimulateMouseWithTouches(true);

    if (IsTabletScreen(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi())) {
        IsPad = true;
    }
    if (IsPad) {
        for (const auto& scaler : CanvasGroup) {
            if (auto* target = scaler.Get()) {
                target->matchWidthOrHeight = MatchHeight;
            }
        }
    }
}

void PlayerManager::Start() { StartCoroutine(ReportStart()); }

engine::Routine PlayerManager::ReportStart() {
    engine::Application::SetRunInBackground(true);
    co_await engine::WaitForSeconds{StartReportDelay};
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::Remain_Start, FireBaseEventType::Once);
}

void PlayerManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    const bool debug = HttpManager::instance && HttpManager::instance->IsDebug;
    // Only the hub closes through the back key; other panels close through their own buttons.
    if (debug || DataManager::Instance()->PanelStack().size() == 1) {
        PanelController::Instance()->BackFuntion();
    }
}

void PlayerManager::OnDestroy() {
    auto events = EventManager::Instance();
    events->OnClickEvent.Remove(EventManager::JsonChangeDelegate(this, &PlayerManager::ChangeBodyImage));
    events->RoomOnClickEvent.Remove(EventManager::RoomJsonChangeDelegate(this, &PlayerManager::RoomChangeImage));
}

void PlayerManager::BackPressedResult(const std::string& arg) {
    if (arg == "0") {
        PanelController::Instance()->BackFuntion();
    } else if (arg == "-1") {
        engine::Application::Quit();
    }
}

void PlayerManager::ExitGame() { engine::Application::Quit(); }

void PlayerManager::OnClickOpenStore() { OpenAppStore(); }

void PlayerManager::OpenAppStore() {
    // The store id of an Android app is its application id.
    engine::Application::OpenURL(StoreLink + engine::Application::identifier());
}

void PlayerManager::ChangeBodyImage(const std::shared_ptr<BodyJsonObject>& /*jsonObject*/,
                                    engine::Transform* /*Target*/, bool /*isClone*/) {
    engine::Debug::LogWarning("PlayerManager.ChangeBodyImage: not available yet");
}

void PlayerManager::RoomChangeImage(const std::shared_ptr<RoomJsonObject>& /*jsonObject*/) {
    engine::Debug::LogWarning("PlayerManager.RoomChangeImage: not available yet");
}

} // namespace zereziv
