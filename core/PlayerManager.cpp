/*
 * Sets up the dress-up scene and puts chosen items on the doll. Awake publishes the instance,
 * creates the loading screen, subscribes the item handlers and adapts the canvases to a tablet;
 * Start begins a delayed report. From then on events drive it: ChangeBodyImage edits the layers
 * under a doll, and BodyCurrentSaveJson reads them back. The record in a layer's myJsonObject
 * links the two, since it decides which layer a new item replaces and what is collected.
 */
#include "core/PlayerManager.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/Unbuilt.h"

#include "core/AssetsManager.h"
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
#include "engine/ui/SpriteRenderer.h"
#include "net/HttpManager.h"
#include "zereziv/BGCtr.h"
#include "zereziv/BodyColorCtr.h"
#include "zereziv/BodyItem.h"

#include <cmath>
#include <optional>
#include <string>

namespace zereziv {
namespace {
// Diagonal over three times the density, as the game has always measured it.
constexpr double TabletMeasure = 7.0;
constexpr float MatchHeight = 1.0f;
// Where an added cat-skin layer sits on the doll.
constexpr engine::Vector3 CatLayerPosition{3.0f, -4.0f, 0.0f};

// The permanent layer whose controller takes the tint of an item of that category, and the category it
// is tinted as: the body and the coat share "clothes".
struct TintTarget {
    // Looked up by name from the doll's transform, so it must match the object's name in the
    // scene.
    const char* layer;
    BigEquipTypeID category;
};

// Categories without a tint give no value, and callers then skip tinting. ShenTi gives "clothes"
// with WaiTao, the same answer as WaiTao itself.
std::optional<TintTarget> TintTargetOf(BigEquipTypeID category) {
    switch (category) {
    case BigEquipTypeID::ShenTi:
    case BigEquipTypeID::WaiTao:
        return TintTarget{"clothes", BigEquipTypeID::WaiTao};
    case BigEquipTypeID::LiuHai:
        return TintTarget{"FrontHair", BigEquipTypeID::LiuHai};
    case BigEquipTypeID::HouTouFa:
        return TintTarget{"backHair", BigEquipTypeID::HouTouFa};
    default:
        return std::nullopt;
    }
}
} // namespace

// The strings are the names the registry knows these members by, so they are separate from the C++
// names and do not follow a rename.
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
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // densities, before the division.
    if (!(dpi > 0.0f)) {
        return false;
    }
    // Doubles keep the squares from overflowing an int. A 2048 by 1536 screen has a diagonal of
    // 2560; at 120 dpi that is 2560 / 360, about 7.1, a tablet, while at 160 dpi it is about 5.3
    // and is not.
    const double w = width;
    const double h = height;
    return std::sqrt(w * w + h * h) / (static_cast<double>(dpi) * 3.0) >= TabletMeasure;
}

void PlayerManager::Awake() {
    // Set before anything is instantiated, so code that runs during the rest of Awake can already
    // reach this object.
    Instance = this;

    engine::GameObject* root = engine::GameObject::Find(SceneRoot);
    if (root == nullptr) {
        engine::Debug::LogError(std::string("PlayerManager: the scene has no object named ") + SceneRoot);
    }
    // A missing root is logged but does not stop the loading screen, which is then made without a
    // parent.
    engine::Instantiate(std::string_view(LoadingTemplate), root != nullptr ? &root->transform() : nullptr);

    const auto events = EventManager::Instance();
    listeners_.Add(events, &EventManager::OnClickEvent,
                   EventManager::JsonChangeDelegate(this, &PlayerManager::ChangeBodyImage));
    listeners_.Add(events, &EventManager::RoomOnClickEvent,
                   EventManager::RoomJsonChangeDelegate(this, &PlayerManager::RoomChangeImage));

    engine::Input::SetSimulateMouseWithTouches(true);

    if (IsTabletScreen(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi())) {
        // The test can turn IsPad on but not off, so a true value from the scene data stands on a
        // small screen too.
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

void PlayerManager::Start() {
    StartCoroutine(ReportStart());
}

// Background running is switched on before the wait, so it does not depend on the delay having
// passed; the start event goes out after StartReportDelay seconds.
engine::Routine PlayerManager::ReportStart() {
    engine::Application::SetRunInBackground(true);
    co_await engine::WaitForSeconds{StartReportDelay};
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::Remain_Start, FireBaseEventType::Once);
}

void PlayerManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    // A missing HttpManager counts as not debugging. In debug mode the key closes panels at any
    // depth; otherwise a stack of 3 ignores it, and a stack of 1 leads to the Exit panel.
    const bool debug = HttpManager::instance && HttpManager::instance->IsDebug;
    // Only the hub closes through the back key; other panels close through their own buttons.
    if (debug || DataManager::Instance()->PanelStack().size() == 1) {
        PanelController::Instance()->BackFuntion();
    }
}

// "0" acts like a close request and "-1" quits at once; any other text is ignored.
void PlayerManager::BackPressedResult(const std::string& arg) {
    if (arg == "0") {
        PanelController::Instance()->BackFuntion();
    } else if (arg == "-1") {
        engine::Application::Quit();
    }
}

void PlayerManager::ExitGame() {
    engine::Application::Quit();
}

void PlayerManager::OnClickOpenStore() {
    OpenAppStore();
}

void PlayerManager::OpenAppStore() {
    // The store id of an Android app is its application id.
    engine::Application::OpenURL(StoreLink + engine::Application::identifier());
}

// Puts one item on a doll. A background goes to BGCtr; any other item replaces the first live
// layer with the same SmallEquipType, or gets a new layer when there is none. The picture and the
// record are changed together, because the record is what later calls match against and what gets
// saved.
void PlayerManager::ChangeBodyImage(const std::shared_ptr<BodyJsonObject>& jsonObject,
                                    engine::Transform* Target, bool isClone) {
    if (!jsonObject || Target == nullptr) {
        engine::Debug::LogWarning("PlayerManager.ChangeBodyImage: no item or no doll to put it on");
        return;
    }
    const BodyJsonObject& record = *jsonObject;
    const bool cat = record.BigEquipTypeID == BigEquipTypeID::Cat;
    auto assets = AssetsManager::Instance();
    // Cat items take their picture from the grid sprites. A missing picture is logged and the
    // change goes on, so the item's record is still stored.
    const auto picture = cat ? assets->GetGridSprite(record) : assets->GetBodySprite(record);
    if (!picture) {
        engine::Debug::LogWarning("PlayerManager.ChangeBodyImage: item " + std::to_string(record.zerezivID) +
                                  " has no picture");
    }

    // Backgrounds leave here because they are not layers of the doll; going on would add one as a
    // child of Target.
    if (record.BigEquipTypeID == BigEquipTypeID::BeiJing) {
        // A copy never shows a background.
        if (!isClone) {
            if (BGCtr::_instance) {
                BGCtr::_instance->ChangeBodyBG(picture, jsonObject);
            } else {
                engine::Debug::LogWarning(
                    "PlayerManager.ChangeBodyImage: there is no background to show it on");
            }
        }
        return;
    }

    const auto tint = TintTargetOf(record.BigEquipTypeID);
    // Counted before a layer is added, so a layer made below is not included.
    ChildCount = static_cast<int>(Target->childCount());
    for (std::size_t i = 0; i < Target->childCount(); ++i) {
        engine::GameObject& child = Target->GetChild(i).gameObject();
        auto* layer = child.GetComponent<BodyItem>();
        // A layer cleared earlier in this frame is on its way out.
        if (child.destroyPending() || layer == nullptr || !layer->myJsonObject ||
            layer->myJsonObject->SmallEquipType != record.SmallEquipType) {
            continue;
        }
        // The layer object is kept and takes the new item's picture, record and sorting order. The
        // return below ends the search, so at most one layer changes.
        layer->ChangeMyImageSprite(picture);
        layer->myJsonObject = jsonObject;
        if (auto* renderer = layer->Image()) {
            renderer->SetSortingOrder(record.layerIndex01);
        }
        if (tint) {
            // The tinted layer can be another one than the layer just changed: a ShenTi item tints
            // "clothes" and passes WaiTao as the category. Searching under Target keeps the tint
            // on the doll being dressed, copy or not.
            engine::Transform* tinted = Target->Find(tint->layer);
            auto* colors = tinted != nullptr ? tinted->gameObject().GetComponent<BodyColorCtr>() : nullptr;
            if (colors != nullptr) {
                colors->ChangeColor(tint->category, record.colorId, isClone);
            } else {
                engine::Debug::LogWarning(
                    std::string("PlayerManager.ChangeBodyImage: the doll has no tintable \"") + tint->layer +
                    "\"");
            }
        }
        return;
    }

    // The shared pointer returned by GetTemplate lives until the end of this statement, which
    // covers the copy.
    engine::GameObject* made = engine::Instantiate(assets->GetTemplate(LayerTemplate).get(), Target);
    auto* layer = made != nullptr ? made->GetComponent<BodyItem>() : nullptr;
    if (layer == nullptr) {
        engine::Debug::LogWarning(std::string("PlayerManager.ChangeBodyImage: the layer template ") +
                                  LayerTemplate + " makes no layer");
        return;
    }
    // Scale and position are set relative to the doll after parenting, replacing whatever the
    // template carried. Cat layers get their own offset, other layers the doll's origin.
    made->transform().SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    made->transform().SetLocalPosition(cat ? CatLayerPosition : engine::Vector3{0.0f, 0.0f, 0.0f});
    if (auto* renderer = layer->Image()) {
        renderer->sprite = picture;
        renderer->SetSortingOrder(record.layerIndex01);
    }
    // Stored even when the layer has no renderer, so the next item of the same SmallEquipType
    // finds this layer instead of adding another.
    layer->myJsonObject = jsonObject;
    // Only the main doll's tint controllers listen, so on a copy this tints nothing.
    if (tint) {
        EventManager::Instance()->BodyColorChange(tint->category, record.colorId, isClone);
    }
}

// Rebuilds the list from the scene on each call and returns a reference to the member, so the next
// call overwrites what an earlier caller still holds. A doll with three layers, one without a
// record, and a background with a nonzero id gives three entries, the background last.
const std::vector<std::shared_ptr<BodyJsonObject>>& PlayerManager::BodyCurrentSaveJson() {
    bodyCurrentSaveJson.clear();
    engine::Transform* doll = PlayerTransform.Get();
    if (doll == nullptr) {
        engine::Debug::LogWarning("PlayerManager.BodyCurrentSaveJson: the scene has no doll");
        // Without a doll the list stays empty, and the background is left out as well.
        return bodyCurrentSaveJson;
    }
    for (const BodyItem* layer : doll->gameObject().GetComponentsInChildren<BodyItem>()) {
        if (layer->myJsonObject) {
            bodyCurrentSaveJson.push_back(layer->myJsonObject);
        }
    }
    // The background is held by BGCtr and not by a layer, so it is added separately; a record with
    // id 0 is not collected.
    if (BGCtr::_instance && BGCtr::_instance->CurrentBGJsonObject &&
        BGCtr::_instance->CurrentBGJsonObject->zerezivID != 0) {
        bodyCurrentSaveJson.push_back(BGCtr::_instance->CurrentBGJsonObject);
    }
    return bodyCurrentSaveJson;
}

void PlayerManager::RoomChangeImage(const std::shared_ptr<RoomJsonObject>& /*jsonObject*/) {
    NotBuiltYet(Unbuilt::RoomItems, "placing a room item from its cell");
}

} // namespace zereziv
