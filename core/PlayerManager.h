#pragma once

#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasScaler;
class Transform;
} // namespace engine

namespace zereziv {

struct BodyJsonObject;
struct RoomJsonObject;

// The dress-up scene's root: makes the loading screen, decides the tablet layout, handles the back
// key and the store link, and holds the scene nodes the doll and room builders work in.
class PlayerManager : public engine::MonoBehaviour {
public:
    static constexpr const char* LoadingTemplate = "Prefabs/loadingPanel";
    static constexpr const char* SceneRoot = "ZezevodOvivObject";
    static constexpr const char* StoreLink = "market://details?id=";
    static constexpr float StartReportDelay = 2.0f;

    static inline engine::Ref<PlayerManager> Instance;

    static void Declare(engine::ComponentType<PlayerManager>& type);

    // Scene nodes: the cross-promotion holder, the doll root, the outfit and room suit grids, the room root.
    engine::Ref<engine::Transform> Good_Parent;
    engine::Ref<engine::Transform> PlayerTransform;
    engine::Ref<engine::Transform> TaoTransform;
    engine::Ref<engine::Transform> RoomTaoTransform;
    engine::Ref<engine::Transform> RoomCreateTransform;
    // The canvas scalers that match the height on tablets.
    std::vector<engine::Ref<engine::CanvasScaler>> CanvasGroup;
    bool IsPad = false;

    // Whether a screen of w x h pixels at dpi dots per inch gets the tablet layout. A screen that
    // reports no density is no tablet.
    static bool IsTabletScreen(int width, int height, float dpi);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Called by the device side: "0" closes the top panel, "-1" quits, anything else does nothing.
    void BackPressedResult(const std::string& arg);
    void ExitGame();
    void OnClickOpenStore();
    static void OpenAppStore();

    static constexpr const char* LayerTemplate = "Prefabs/BodyItem";

    // The outfit now on the main doll, refilled on every read.
    std::vector<std::shared_ptr<BodyJsonObject>> bodyCurrentSaveJson;
    // The child count of the last doll node an item was put on.
    int ChildCount = 0;

    // The doll and room builders' handlers of the item cells' clicks. ChangeBodyImage puts one item on the
    // doll (or copy, isClone) under Target: it replaces the layer of the item's slot, or adds a layer.
    void ChangeBodyImage(const std::shared_ptr<BodyJsonObject>& jsonObject, engine::Transform* Target,
                         bool isClone);
    void RoomChangeImage(const std::shared_ptr<RoomJsonObject>& jsonObject);

    // The records of the main doll's active layers in hierarchy order, then the worn background. The same
    // list every time: a caller that keeps the outfit copies it.
    const std::vector<std::shared_ptr<BodyJsonObject>>& BodyCurrentSaveJson();

private:
    engine::Routine ReportStart();
    Listeners listeners_;
};

} // namespace zereziv
