/*
 * Turns a world's draw list into renderer calls, in list order. Both Draw overloads build a list
 * and pass it to DrawItems, which stores the frame height, sets an item's clip and hands the item
 * to DrawItem; that flips the corners into frame pixels and picks an image, text or mask draw by
 * kind. The stored height is shared by these steps, so the per-item methods rely on DrawItems
 * having set it. BindUiAssets stands apart from drawing and supplies the UI with its sprite and
 * texture loaders.
 */
#include "engine/draw/SceneRenderer.h"

#include "engine/io/resources/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TutorialMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMaterial.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The greyscale material keeps only its state headless; drawn, it shows the luminance.
constexpr const char* GreyMaterial = "Material/SpriteGray";

// An anchor outside the center and right columns, such as LowerLeft, takes the default and is
// Left.
HorizontalAlignment HorizontalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return HorizontalAlignment::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return HorizontalAlignment::Right;
    default:
        return HorizontalAlignment::Left;
    }
}

// Takes the row of the anchor as HorizontalOf takes the column: LowerRight gives Bottom here and
// Right there, while UpperCenter falls to the default, Top.
VerticalAlignment VerticalOf(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return VerticalAlignment::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return VerticalAlignment::Bottom;
    default:
        return VerticalAlignment::Top;
    }
}

// The mask is told by a float property it carries, not by the material's name; only the presence
// of the key counts, not its value.
bool IsTutorialMask(const UiMaterial* material) {
    return material != nullptr && material->floats().count("_MaskType") != 0;
}

} // namespace

// Each asset kind is bound as a pair, a loader by path and a function that copies the name and
// sizes into a plain info struct.
void SceneRenderer::BindUiAssets() {
    UiAssets::BindSprites(
        [](Resources& resources, const std::string& path) { return resources.Load<Sprite>(path); },
        [](const Sprite& sprite) {
            SpriteInfo info;
            info.name = sprite.name();
            info.pixelWidth = sprite.rect().width;
            info.pixelHeight = sprite.rect().height;
            info.pivot = sprite.pivot();
            info.pixelsPerUnit = sprite.pixelsPerUnit();
            return info;
        });
    UiAssets::BindTextures(
        [](Resources& resources, const std::string& path) { return resources.Load<Texture>(path); },
        [](const Texture& texture) {
            return TextureInfo{texture.name(), texture.width(), texture.height()};
        });
}

// The labels are drawn after the items, so they lie over them.
void SceneRenderer::Draw(World& world, Renderer& renderer) {
    DrawItems(UiDrawList::Build(world), renderer);
    DrawLabels(world, renderer);
}

void SceneRenderer::DrawLabels(World& world, Renderer& renderer) {
    // Labels are screen-space and stack downwards from the top left, each as tall as its lines.
    const float width = static_cast<float>(ScreenSize::width());
    const float height = static_cast<float>(ScreenSize::height());
    float top = 0.0f;
    for (const Label& label : world.labels()) {
        // An empty label takes no room in the stack, and once the stack has reached the bottom of
        // the screen the remaining labels are skipped.
        if (label.text.empty() || top >= height) {
            continue;
        }
        // TextDraw holds bare pointers, so these locals keep both fonts alive until DrawText
        // returns.
        const std::shared_ptr<Font> font = fonts_.Default();
        const std::shared_ptr<Font> fallback = fonts_.Fallback();
        TextDraw draw;
        draw.text = label.text;
        draw.font = font.get();
        draw.fallback = fallback.get();
        draw.size = std::max(1, label.fontSize);
        draw.color = label.color;
        draw.rect = Rect{0.0f, top, width, height - top};
        draw.horizontal = HorizontalAlignment::Left;
        draw.vertical = VerticalAlignment::Top;
        draw.wrap = true;
        renderer.DrawText(draw);
        // Lines are the line breaks plus one: a text with one break at size 20 moves the next
        // label down by 2 * 20 * 1.2 = 48.
        const auto lines = static_cast<float>(std::count(label.text.begin(), label.text.end(), '\n') + 1);
        top += lines * static_cast<float>(draw.size) * 1.2f;
    }
}

// Leaves out the labels, which are placed against the screen and not against a camera's view.
void SceneRenderer::Draw(World& world, const Camera& camera, Renderer& renderer) {
    DrawItems(UiDrawList::Build(world, camera), renderer);
}

void SceneRenderer::DrawItems(const std::vector<UiDrawItem>& items, Renderer& renderer) {
    // Must be set before the first item, since the clip below and the corners in DrawItem are
    // flipped with it.
    frameHeight_ = renderer.height();
    for (const UiDrawItem& item : items) {
        if (item.clip) {
            const Rect& c = *item.clip;
            // The clip has y up and its origin at the bottom, the renderer wants the top edge with
            // y down: in a frame 600 high, y 100 with height 50 becomes 600 - 150 = 450.
            renderer.PushClip(
                Rect{c.x, static_cast<float>(frameHeight_) - (c.y + c.height), c.width, c.height});
        }
        DrawItem(item, renderer);
        // Undoes the push above, so that no clip carries over to the next item.
        if (item.clip) {
            renderer.PopClip();
        }
    }
}

void SceneRenderer::DrawItem(const UiDrawItem& item, Renderer& renderer) {
    // Screen points have y up from the bottom; frame pixels have y down from the top.
    Quad quad;
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] =
            Vector2{item.screenCorners[i].x, static_cast<float>(frameHeight_) - item.screenCorners[i].y};
    }
    ImageDraw image;
    // ImageDraw::Of replaces the whole struct, so the cases that use it set the tint a second
    // time.
    image.color = item.color;
    switch (item.kind) {
    // Text and the tutorial mask have their own draw calls and return early; the grey flag at the
    // end is for the other kinds.
    case UiDrawItem::Kind::Text:
        DrawText(item, renderer, quad);
        return;
    case UiDrawItem::Kind::Image: {
        if (IsTutorialMask(item.material)) {
            DrawTutorialMask(item, renderer, quad);
            return;
        }
        // The static_casts here rest on the kind alone: the list must pair each kind with a
        // component of the matching class.
        const auto* graphic = static_cast<const Image*>(item.component);
        // An Image without a sprite still reaches DrawImage, with just its tint.
        if (graphic->sprite) {
            image = ImageDraw::Of(*graphic->sprite);
            image.color = item.color;
        }
        break;
    }
    case UiDrawItem::Kind::RawImage: {
        const auto* raw = static_cast<const RawImage*>(item.component);
        image.texture = raw->texture.get();
        break;
    }
    case UiDrawItem::Kind::Sprite: {
        const auto* sprite = static_cast<const SpriteRenderer*>(item.component);
        // Unlike an Image, a sprite renderer without a sprite draws nothing.
        if (!sprite->sprite) {
            return;
        }
        image = ImageDraw::Of(*sprite->sprite);
        image.color = item.color;
        image.flipX = sprite->flipX;
        break;
    }
    }
    image.grey = item.material != nullptr && item.material->name() == GreyMaterial;
    renderer.DrawImage(image, quad);
}

void SceneRenderer::DrawText(const UiDrawItem& item, Renderer& renderer, const Quad& quad) {
    const auto* text = static_cast<const Text*>(item.component);
    if (text->text.empty()) {
        return;
    }
    // Font sizes are in canvas units; the quad says how many frame pixels a unit is.
    const auto* rect = dynamic_cast<const RectTransform*>(&text->transform());
    const Rect bounds = Rect::Enclosing(quad);
    const float unitHeight = rect != nullptr ? rect->rect().height : 0.0f;
    // A rect 50 units high that covers 100 pixels gives 2, so font size 14 is drawn at 28. Without
    // a RectTransform, or with a height of zero, the scale stays 1 and nothing is divided by zero.
    const float pixelsPerUnit = unitHeight > 0.0f ? bounds.height / unitHeight : 1.0f;

    // A text with no font name, or one whose load comes back null, uses the default font.
    std::shared_ptr<Font> font = text->font.empty() ? nullptr : fonts_.Load("Font/" + text->font);
    if (!font) {
        font = fonts_.Default();
    }
    const std::shared_ptr<Font> fallback = fonts_.Fallback();
    TextDraw draw;
    draw.text = text->text;
    draw.font = font.get();
    draw.fallback = fallback.get();
    // Rounded to whole pixels and held at 1 or more, so that a tiny scale can't bring the size to
    // 0.
    draw.size =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * pixelsPerUnit)));
    draw.color = item.color;
    draw.rect = bounds;
    draw.horizontal = HorizontalOf(text->alignment);
    draw.vertical = VerticalOf(text->alignment);
    draw.wrap = text->wraps();
    draw.lineSpacing = text->lineSpacing;
    renderer.DrawText(draw);
}

// Passes on the material's values along with a linear map from frame pixels to canvas-local
// points: canvasOrigin is where the top left pixel lies, canvasPerPixel the step for one pixel on
// each axis.
void SceneRenderer::DrawTutorialMask(const UiDrawItem& item, Renderer& renderer, const Quad& quad) {
    const UiMaterial& material = *item.material;
    const Vector4 center = material.GetVector("_Center");
    TutorialMaskDraw mask;
    mask.area = Rect::Enclosing(quad);
    mask.color = item.color;
    // The type is stored as a float, so it is rounded: 0.9999 counts as 1, where a plain cast
    // would give 0.
    mask.mask.maskType = static_cast<int>(std::lround(material.GetFloat("_MaskType")));
    mask.mask.center = Vector2{center.x, center.y};
    mask.mask.silder = material.GetFloat("_Silder");
    mask.mask.sliderX = material.GetFloat("_SliderX");
    mask.mask.sliderY = material.GetFloat("_SliderY");
    // Canvas-local points of frame pixels, through the mask's canvas (overlay world units are screen pixels).
    const Canvas* canvas = item.component->gameObject().GetComponentInParent<Canvas>();
    // With no canvas above the item, its own transform serves as the local space.
    const Transform& space = canvas != nullptr ? canvas->transform() : item.component->transform();
    const float h = static_cast<float>(frameHeight_);
    // The top left of the frame is (0, h) in y-up screen points. The other two points lie one
    // pixel right and one pixel down, and the differences give the step: a canvas scaled by 2
    // yields 0.5 and -0.5. Only right.x and down.y are used, so the map presumes a canvas without
    // rotation.
    const Vector3 origin = space.InverseTransformPoint(Vector3{0.0f, h, 0.0f});
    const Vector3 right = space.InverseTransformPoint(Vector3{1.0f, h, 0.0f});
    const Vector3 down = space.InverseTransformPoint(Vector3{0.0f, h - 1.0f, 0.0f});
    mask.canvasOrigin = Vector2{origin.x, origin.y};
    mask.canvasPerPixel = Vector2{right.x - origin.x, down.y - origin.y};
    renderer.DrawTutorialMask(mask);
}

} // namespace engine
