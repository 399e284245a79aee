/*
 * Builds the flat list of things to draw by merging canvas batches and sprite renderers camera by
 * camera, then appending the overlay batches. Batches and sprites are gathered once per build,
 * sorted for each camera by EmitCamera, and turned into items by it and EmitBatch, which adds
 * screen corners, faded colour and mask clip. Later items lie on top, so the order of appending is
 * the result itself. Items and sort entries hold bare pointers: the entries need the gathered
 * vectors to stay unchanged while they are used, and the items need their components, cameras and
 * materials to stay alive.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/scene/LiveObjects.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace engine {
namespace {

// A camera's projection, read once for all the points of a batch; none for overlays, whose world points are
// screen points.
using Projection = std::optional<CameraProjection>;

// An empty result makes ToScreen pass points through unchanged, which is how overlay batches,
// having no camera, stay in pixels.
Projection ProjectionOf(const Camera* camera) {
    return camera != nullptr ? Projection(std::in_place, *camera) : std::nullopt;
}

// Keeps the corner order, so screen corner i belongs to world corner i. The depth is dropped.
std::array<Vector2, 4> ToScreen(const Projection& projection, const std::array<Vector3, 4>& corners) {
    std::array<Vector2, 4> screen{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 point = projection ? projection->ToScreen(corners[i]) : corners[i];
        screen[i] = Vector2{point.x, point.y};
    }
    return screen;
}

// A rotated rectangle gives the upright box around it, so a rotated mask clips to a larger area
// than its own shape.
Rect Bounding(const std::array<Vector2, 4>& points) {
    Vector2 min = points[0];
    Vector2 max = points[0];
    for (const Vector2& p : points) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

// An empty rectangle where they do not meet.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    // Holding each maximum at or above its minimum prevents a negative size: x ranges 0 to 10 and
    // 20 to 30 give 20 to 20, which has no width and still counts as a clip, unlike no value at
    // all.
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                            std::max(yMin, std::min(a.yMax(), b.yMax())));
}

// The masks' clip of the graphics below parent in the batch.
std::optional<Rect> ClipBelow(const Transform& parent, const CanvasBatch& batch,
                              const Projection& projection) {
    std::optional<Rect> clip;
    const GameObject& top = batch.canvas->gameObject();
    // The walk starts at the parent, so a mask never clips the graphic on its own object, only
    // what lies below it.
    for (const Transform* t = &parent; t != nullptr; t = t->parent()) {
        if (t->gameObject().GetEnabledComponent<Mask>() != nullptr ||
            t->gameObject().GetEnabledComponent<RectMask2D>() != nullptr) {
            // A mask without a RectTransform has no rectangle to clip with and is passed over.
            if (const auto* rect = dynamic_cast<const RectTransform*>(t)) {
                const Rect area = Bounding(ToScreen(projection, rect->GetWorldCorners()));
                clip = clip ? Intersect(*clip, area) : area;
            }
        }
        // Tested after the mask check, so a mask on the canvas object itself still counts, while
        // anything above the canvas does not.
        if (&t->gameObject() == &top) {
            break;
        }
    }
    return clip;
}

// Siblings share their clip, so it is worked out once for each parent of the batch.
class BatchClips {
public:
    BatchClips(const CanvasBatch& batch, const Projection& projection)
        : batch_(batch), projection_(projection) {}

    std::optional<Rect> Of(const Graphic& graphic) {
        const Transform* parent = graphic.transform().parent();
        // The canvas's own graphic has its parent outside the batch; walking up from there would
        // miss the stopping point and pick up masks that do not belong to this canvas.
        if (&graphic.gameObject() == &batch_.canvas->gameObject() || parent == nullptr) {
            return std::nullopt;
        }
        // Whether the key was added, not whether the clip has a value, decides if there is work to
        // do, so parents without masks are remembered too.
        auto [at, added] = byParent_.try_emplace(parent);
        if (added) {
            at->second = ClipBelow(*parent, batch_, projection_);
        }
        return at->second;
    }

private:
    // Both references must outlive this object; EmitBatch keeps them as a parameter and an earlier
    // local.
    const CanvasBatch& batch_;
    const Projection& projection_;
    std::unordered_map<const Transform*, std::optional<Rect>> byParent_;
};

// Appends the batch's graphics in the order the batch lists them. Graphics without a RectTransform
// or a drawn kind give no item.
void EmitBatch(const CanvasBatch& batch, std::vector<UiDrawItem>& out) {
    const Projection projection = ProjectionOf(batch.camera);
    BatchClips clips(batch, projection);
    for (const Graphic* graphic : batch.graphics) {
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr) {
            continue;
        }
        // Only the mask's own graphic is left out; ClipBelow ignores showMaskGraphic, so its
        // children are clipped all the same.
        if (const Mask* mask = graphic->gameObject().GetEnabledComponent<Mask>();
            mask != nullptr && !mask->showMaskGraphic) {
            continue;
        }
        const std::optional<UiDrawItem::Kind> kind = graphic->drawnAs();
        if (!kind) {
            continue;
        }
        UiDrawItem item;
        item.kind = *kind;
        item.component = graphic;
        item.camera = batch.camera;
        item.worldCorners = rect->GetWorldCorners();
        item.screenCorners = ToScreen(projection, item.worldCorners);
        item.color = graphic->color;
        // The factors multiply: a colour alpha of 0.8 under a group alpha of 0.5 with a renderer
        // alpha of 1 gives 0.4. Only the item's copy changes, so the fade does not build up from
        // frame to frame.
        item.color.a *= CanvasGroup::AlphaOf(graphic->gameObject()) * graphic->rendererAlpha();
        item.clip = clips.Of(*graphic);
        item.material = graphic->material().get();
        item.sortingOrder = batch.sortingOrder;
        out.push_back(item);
    }
}

struct SpriteEntry {
    const SpriteRenderer* renderer;
    TreePlace sceneOrder;
};

// One thing sorted among a camera's content: a canvas batch or a sprite renderer.
struct CameraEntry {
    const CanvasBatch* batch = nullptr;
    const SpriteRenderer* sprite = nullptr;
    int sortingOrder = 0;
    float distance = 0.0f;
    const TreePlace* sceneOrder = nullptr;
};

// Renderers on one object share its place and, having one transform, its distance, so with equal
// sorting orders only the stable sort in EmitCamera keeps them in visiting order.
std::vector<SpriteEntry> EnabledSprites(World& world) {
    std::vector<SpriteEntry> sprites;
    for (const PlacedObject& placed : LiveObjectsInWalkOrder<SpriteRenderer>(world)) {
        placed.object->ForEachComponent<SpriteRenderer>([&](const SpriteRenderer& renderer) {
            if (renderer.enabled()) {
                sprites.push_back({&renderer, placed.place});
            }
            return true;
        });
    }
    return sprites;
}

void EmitCamera(const Camera& camera, const std::vector<CanvasBatch>& batches,
                const std::vector<SpriteEntry>& sprites, std::vector<UiDrawItem>& items) {
    const Transform& eye = camera.transform();
    std::vector<CameraEntry> entries;
    for (const CanvasBatch& batch : batches) {
        if (!batch.overlay && batch.camera == &camera) {
            entries.push_back({&batch, nullptr, batch.sortingOrder, batch.distance, &batch.sceneOrder});
        }
    }
    for (const SpriteEntry& sprite : sprites) {
        if (camera.Sees(sprite.renderer->gameObject().layer())) {
            // Depth along the view direction rather than straight-line distance, so moving a
            // sprite sideways does not change its order. With the eye at the origin looking along
            // (0, 0, 1), a sprite at (3, 4, 10) is at 10.
            const float distance =
                Vector3::Dot(sprite.renderer->transform().position() - eye.position(), eye.forward());
            entries.push_back(
                {nullptr, sprite.renderer, sprite.renderer->sortingOrder(), distance, &sprite.sceneOrder});
        }
    }
    const Projection projection = ProjectionOf(&camera);
    // Sorting order outranks distance: entries with (order, distance) of (1, 50), (0, 5) and (0,
    // 10) come out as (0, 10), (0, 5), (1, 50). Scene order decides between exact ties.
    std::stable_sort(entries.begin(), entries.end(), [](const CameraEntry& a, const CameraEntry& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return *a.sceneOrder < *b.sceneOrder;
    });
    for (const CameraEntry& entry : entries) {
        if (entry.batch != nullptr) {
            EmitBatch(*entry.batch, items);
            continue;
        }
        // A renderer without corners has nothing to draw and gives no item.
        const auto corners = entry.sprite->GetWorldCorners();
        if (!corners) {
            continue;
        }
        UiDrawItem item;
        item.kind = UiDrawItem::Kind::Sprite;
        item.component = entry.sprite;
        item.camera = &camera;
        item.worldCorners = *corners;
        item.screenCorners = ToScreen(projection, *corners);
        item.color = entry.sprite->color;
        item.sortingOrder = entry.sortingOrder;
        items.push_back(item);
    }
}

} // namespace

std::vector<UiDrawItem> UiDrawList::Build(World& world) {
    const auto batches = CanvasOrder::Collect(world);
    const auto sprites = EnabledSprites(world);
    auto cameras = Camera::allCameras();
    // A camera with a target texture draws there, not on the screen.
    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture() != nullptr; });
    // Cameras of lower depth come first and so end up underneath; equal depths keep the order of
    // the camera list. A sprite seen by several cameras gets an item for each.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    std::vector<UiDrawItem> items;
    for (const Camera* camera : cameras) {
        EmitCamera(*camera, batches, sprites, items);
    }
    for (const CanvasBatch& batch : batches) {
        if (batch.overlay) {
            EmitBatch(batch, items);
        }
    }
    return items;
}

std::vector<UiDrawItem> UiDrawList::Build(World& world, const Camera& camera) {
    std::vector<UiDrawItem> items;
    // The two temporaries live until this call ends, which is as long as EmitCamera's entries
    // point into them.
    EmitCamera(camera, CanvasOrder::Collect(world), EnabledSprites(world), items);
    return items;
}

} // namespace engine
