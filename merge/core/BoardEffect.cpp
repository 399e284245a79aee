/*
 * Places pooled effects over board objects and switches them off again after a delay. Compound
 * shows the full path: the object's position is turned into a world point, Play takes an effect
 * from the pool, and After schedules its deactivation. The object is deactivated rather than
 * destroyed, which leaves it for the pool.
 */
#include "merge/core/BoardEffect.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "merge/core/Helper.h"
#include "merge/core/Qam_AssetManager.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"

#include <cmath>
#include <memory>
#include <utility>

namespace zereziv {

engine::Vector3 BoardEffect::WorldAtCamera(const engine::Transform& object) {
    const auto* canvas = object.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* canvasCamera = canvas != nullptr ? canvas->rootCanvas().eventCamera() : nullptr;
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(canvasCamera, object.position());
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the raw screen point is returned at depth zero.
    if (camera == nullptr) {
        return {screen.x, screen.y, 0.0f};
    }
    // The z passed here is a distance in front of the camera: a camera at z = -10 gives 10, which
    // reaches the plane z = 0 when it looks straight along the z axis.
    return camera->ScreenToWorldPoint({screen.x, screen.y, std::fabs(camera->transform().position().z)});
}

void BoardEffect::Play(const std::string& key, const std::string& path, const engine::Vector3& position,
                       const engine::Vector3& eulerAngles, float seconds) {
    auto& pool = Qam_DataManager::Instance()->GamePool();
    // A usable pooled object needs no template.
    std::shared_ptr<engine::Template> source;
    if (pool.FindUsable(key) == nullptr) {
        // Loaded only when the pool has nothing usable under the key; if loading fails, no effect
        // is shown and no delay is started.
        source = Qam_AssetManager::Instance()->LoadTemplate(path);
        if (source == nullptr) {
            return;
        }
    }
    engine::GameObject* effect =
        pool.CreateObject(key, source.get(), position, engine::Quaternion::Euler(eulerAngles));
    if (effect == nullptr) {
        return;
    }
    // The reference is tested when the delay ends, because the effect may have been destroyed in
    // the meantime.
    After(seconds, [spent = engine::Ref<engine::GameObject>(effect)] {
        if (spent) {
            spent->SetActive(false);
        }
    });
}

void BoardEffect::After(float seconds, std::function<void()> action) {
    if (Qam_GameManager::_instance != nullptr) {
        Qam_GameManager::_instance->_StartRoutine(seconds, std::move(action));
    } else {
        Qam_Cat::Helper::Instance()->StartRoutine(seconds, std::move(action));
    }
}

void BoardEffect::Compound(const engine::Transform& at) {
    Play("CompoundEffect", "Effects/CompoundEffect", WorldAtCamera(at), engine::Vector3(), 0.5f);
}

} // namespace zereziv
