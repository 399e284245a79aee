/*
 * Builds the UI pieces the overlays are made of. MakeOverlayCanvas gives the root, and the other
 * makers hang objects under a given parent: MakeRect creates and places one, MakePanel and
 * MakeLabel add a graphic to it, and MakeButton joins a panel, a button and a label. They return
 * references, so callers can go on setting things up.
 */
#include "device/overlays/OverlayWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <utility>

namespace engine::device {

OverlayRect OverlayRect::Fill() {
    // The size is counted on top of the span between the anchors, so zero size with anchors in
    // opposite corners matches the parent exactly.
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
}

OverlayRect OverlayRect::Centred(const Vector2& position, const Vector2& size) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

OverlayRect OverlayRect::Corner(const Vector2& corner, const Vector2& position, const Vector2& size) {
    // For corner {1, 1} and position {-40, -40}, the rectangle's top right corner sits 40 units
    // left of and below the parent's.
    return {corner, corner, corner, position, size};
}

GameObject& MakeOverlayCanvas(World& world, const std::string& name, int sortingOrder) {
    GameObject& root = world.CreateObject(name, std::make_unique<RectTransform>());
    world.DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = RenderMode::ScreenSpaceOverlay;
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    // With 0 the scale follows the width alone: a screen 540 wide gets a scale of 0.5, whatever
    // its height.
    scaler.matchWidthOrHeight = 0.0f;
    scaler.Handle();
    return root;
}

void PlaceRect(GameObject& object, const OverlayRect& place) {
    // The object must have been created with a RectTransform; with a plain Transform this cast
    // throws std::bad_cast.
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
}

GameObject& MakeRect(World& world, Transform& parent, const std::string& name, const OverlayRect& place) {
    GameObject& object = world.CreateObject(name, std::make_unique<RectTransform>());
    // Parented before it is placed, since the anchors are fractions of the parent's rectangle.
    object.transform().SetParent(&parent, false);
    PlaceRect(object, place);
    return object;
}

Image& MakePanel(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                 const Color& color) {
    auto& image = MakeRect(world, parent, name, place).AddComponent<Image>();
    image.color = color;
    return image;
}

Text& MakeLabel(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                const std::string& text, int fontSize, const Color& color) {
    auto& label = MakeRect(world, parent, name, place).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    // Lets a tap on a button's text land on the face beneath it.
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                   const std::string& label, const Color& color, std::function<void()> onClick) {
    Image& face = MakePanel(world, parent, name, place, color);
    auto& button = face.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    button.onClick.AddListener(std::move(onClick));
    // A child of the face, so it moves and hides together with the button.
    MakeLabel(world, face.transform(), "Text", OverlayRect::Fill(), label, 52, Color::white());
    return button;
}

} // namespace engine::device
