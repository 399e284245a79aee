/*
 * Builds the list of canvas batches and sorts it bottom first. Collect makes a batch for an object
 * whose canvas sorts on its own, and CollectGraphics fills it from the subtree, stopping where a
 * descendant starts a batch itself, so a graphic is not gathered twice. Below then ranks the
 * finished batches.
 */
#include "engine/ui/CanvasOrder.h"

#include "engine/scene/LiveObjects.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

Canvas* OwnSortingCanvas(const GameObject& obj) {
    Canvas* sorting = nullptr;
    obj.ForEachComponent<Canvas>([&](Canvas& canvas) {
        // The visit ends at the first match, so a later canvas on the same object cannot overwrite
        // it.
        sorting = canvas.enabled() && canvas.sortsOnItsOwn() ? &canvas : nullptr;
        return sorting == nullptr;
    });
    return sorting;
}

void CollectGraphics(const Transform& at, bool batchRoot, std::vector<Graphic*>& out) {
    const GameObject& obj = at.gameObject();
    // The batch's own object carries a self-sorting canvas too; without the batchRoot exemption
    // the walk would end where it starts. An inactive object cuts off its whole subtree.
    if (!obj.activeInHierarchy() || (!batchRoot && OwnSortingCanvas(obj) != nullptr)) {
        return;
    }
    obj.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.enabled()) {
            out.push_back(&graphic);
        }
        return true;
    });
    for (const Transform* child : at.children()) {
        CollectGraphics(*child, false, out);
    }
}

} // namespace

bool CanvasOrder::Below(const CanvasBatch& a, const CanvasBatch& b) {
    if (a.overlay != b.overlay) {
        // When just one of the two is an overlay, the other one is below.
        return !a.overlay;
    }
    if (!a.overlay) {
        // Both cameras can be dereferenced because Collect drops a non-overlay batch that has
        // none.
        if (a.camera->depth != b.camera->depth) {
            return a.camera->depth < b.camera->depth;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.distance != b.distance) {
            // The comparison is reversed on purpose: a canvas at distance 20 goes below one at
            // distance 5.
            return a.distance > b.distance;
        }
        return a.sceneOrder < b.sceneOrder;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder < b.sortingOrder;
    }
    return a.sceneOrder < b.sceneOrder;
}

std::vector<CanvasBatch> CanvasOrder::Collect(World& world) {
    std::vector<CanvasBatch> batches;
    for (PlacedObject& placed : LiveObjectsInWalkOrder<Canvas>(world)) {
        GameObject& obj = *placed.object;
        Canvas* canvas = OwnSortingCanvas(obj);
        if (canvas == nullptr) {
            continue;
        }
        CanvasBatch batch;
        batch.canvas = canvas;
        batch.overlay = canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
        batch.camera = canvas->eventCamera();
        batch.sortingOrder = canvas->sortingOrder();
        batch.sceneOrder = std::move(placed.place);
        if (!batch.overlay) {
            // A world canvas with neither its own camera nor a main camera is left out of the
            // list, graphics included.
            if (batch.camera == nullptr) {
                continue;
            }
            const Canvas& root = canvas->rootCanvas();
            if (root.effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
                // A nested canvas lies in its root's plane, so the root's distance counts and not
                // its own planeDistance.
                batch.distance = root.planeDistance;
            } else {
                const Transform& eye = batch.camera->transform();
                // Only the part along the view counts: an offset of (3, 0, 10) from a camera
                // looking along +z gives 10, not the longer straight-line distance.
                batch.distance = Vector3::Dot(canvas->transform().position() - eye.position(), eye.forward());
            }
        }
        CollectGraphics(obj.transform(), true, batch.graphics);
        batches.push_back(std::move(batch));
    }
    // Needs complete batches, as Below reads camera, distance and scene order. Batches that tie
    // keep the order in which they were collected.
    std::stable_sort(batches.begin(), batches.end(), Below);
    return batches;
}

} // namespace engine
