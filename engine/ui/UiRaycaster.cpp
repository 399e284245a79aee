/*
 * Hit-tests UI graphics against a screen point and returns the hits with the topmost first.
 * RaycastAll takes the batches from CanvasOrder::Collect, walks them back to front and hands each
 * graphic to Hit. Hit checks the graphic itself, then its masks and group faders, and fills the
 * result. The batch's camera is used for every geometric test of its graphics.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

template <class M> bool HasEnabled(const GameObject& obj) { return obj.GetEnabledComponent<M>() != nullptr; }

// Climbs from the graphic's own transform to the canvas object. The canvas is tested before the
// loop breaks, so a mask on the canvas itself counts too. An enabled mask whose transform is not a
// RectTransform rejects the point.
bool InsideMasks(const GameObject& obj, const Canvas& canvas, const Vector2& point, const Camera* camera) {
    for (const Transform* t = &obj.transform(); t != nullptr; t = t->parent()) {
        const GameObject& at = t->gameObject();
        if (HasEnabled<Mask>(at) || HasEnabled<RectMask2D>(at)) {
            const auto* rect = dynamic_cast<const RectTransform*>(t);
            if (rect == nullptr ||
                !RectTransformUtility::RectangleContainsScreenPoint(*rect, point, camera)) {
                return false;
            }
        }
        if (&at == &canvas.gameObject()) {
            break;
        }
    }
    return true;
}

} // namespace

bool UiRaycaster::Hit(const Graphic& graphic, const CanvasBatch& batch, const Vector2& screenPoint,
                      RaycastResult& hit) {
    const RectTransform* rect = graphic.rectTransform();
    if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || rect == nullptr) {
        return false;
    }
    const Camera* camera = batch.camera;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera) ||
        !InsideMasks(graphic.gameObject(), *batch.canvas, screenPoint, camera) ||
        !CanvasGroup::AllowRaycasts(graphic.gameObject())) {
        return false;
    }
    // Without a camera the world position is the screen point at z 0, and hit.distance is left as
    // the caller passed it.
    Vector3 world{screenPoint.x, screenPoint.y, 0.0f};
    if (camera != nullptr) {
        RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, world);
        hit.distance = Vector3::Distance(camera->transform().position(), world);
    }
    hit.gameObject = &graphic.gameObject();
    hit.canvas = batch.canvas;
    hit.camera = batch.camera;
    hit.screenPosition = screenPoint;
    hit.worldPosition = world;
    hit.worldNormal = rect->rotation() * Vector3::back();
    hit.sortingOrder = batch.sortingOrder;
    return true;
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(World& world, const Vector2& screenPoint) {
    std::vector<RaycastResult> hits;
    const auto batches = CanvasOrder::Collect(world);
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Testing before decrementing keeps the unsigned index from wrapping: three graphics give
        // 2, 1, 0, and an empty batch gives no pass.
        for (std::size_t i = batch->graphics.size(); i-- > 0;) {
            RaycastResult hit;
            if (Hit(*batch->graphics[i], *batch, screenPoint, hit)) {
                // Depth is the index within this batch, so it says nothing about order between two
                // batches.
                hit.depth = static_cast<int>(i);
                hits.push_back(std::move(hit));
            }
        }
    }
    return hits;
}

} // namespace engine
