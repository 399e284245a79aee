/*
 * Draws the tutorial mask and lets input through to the highlighted control. Awake creates the
 * GuideConfig that runs the steps, so it must come before Start and Update, which use it
 * unchecked. FocusOn measures a control and sets the size to reach, and Update eases the shown
 * size towards it and writes it to the material. Taps and drags landing on the mask go through
 * PassEvent, which looks beneath it for the control that FocusOn set as target.
 */
#include "merge/core/Guide.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMaterial.h"
#include "engine/scene/World.h"
#include "merge/core/GuideConfig.h"

namespace zereziv::Qam_Cat {

Guide::Guide() = default;
// Defined here because the unique_ptr member needs the complete GuideConfig to destroy it, and the
// header just declares that class.
Guide::~Guide() = default;

void Guide::Awake() {
    if (transform().parent() != nullptr) {
        Canvas = transform().parent()->gameObject().GetComponentInParent<engine::Canvas>();
    }
    guideConfig = std::make_unique<GuideConfig>(transform(), Canvas.Get(), *this);
}

void Guide::Start() {
    guideConfig->Start();
}

void Guide::Update() {
    const float dt = world().clock().deltaTime();
    guideConfig->Tick(dt);
    if (shape == Shape::Rect) {
        const float x = engine::Mathf::SmoothDamp(currentX, offsetX, xVelocity, SmoothTime, dt);
        const float y = engine::Mathf::SmoothDamp(currentY, offsetY, yVelocity, SmoothTime, dt);
        // The material is written only while the value still moves; once the hole has settled, a
        // frame costs no write.
        if (!engine::Mathf::Approximately(x, currentX)) {
            Material().SetFloat("_SliderX", x);
        }
        if (!engine::Mathf::Approximately(y, currentY)) {
            Material().SetFloat("_SliderY", y);
        }
        currentX = x;
        currentY = y;
        return;
    }
    // Shares xVelocity with the rectangle's width, as one shape is eased at a time.
    const float radius = engine::Mathf::SmoothDamp(current, diameter, xVelocity, SmoothTime, dt);
    if (!engine::Mathf::Approximately(radius, current)) {
        Material().SetFloat("_Silder", radius);
    }
    current = radius;
}

engine::UiMaterial& Guide::Material() {
    if (material_ == nullptr) {
        auto* image = GetComponent<engine::Image>();
        // Without an image, the copy is made from a fresh "GuideMask" material, so callers can
        // write to the result either way.
        material_ = std::make_shared<engine::UiMaterial>(image != nullptr ? *image->material()
                                                                          : engine::UiMaterial("GuideMask"));
        if (image != nullptr) {
            image->SetMaterial(material_);
        }
    }
    return *material_;
}

engine::Vector2 Guide::CanvasPoint(const engine::Vector3& world) const {
    const auto* rect = Canvas != nullptr ? dynamic_cast<const engine::RectTransform*>(&Canvas->transform()) : nullptr;
    // Without a canvas rectangle the world x and y are returned unchanged.
    engine::Vector2 local{world.x, world.y};
    if (rect != nullptr) {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, engine::Vector2{world.x, world.y},
                                                                         Canvas->worldCamera.Get(), local);
    }
    return local;
}

void Guide::FocusOn(engine::Image& focus, Shape holeShape) {
    shape = holeShape;
    // Set before the rectangle check, so events still reach a control whose outline cannot be
    // measured.
    target = &focus;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&focus.transform());
    if (rect == nullptr) {
        engine::Debug::LogWarning("Qam_Cat.Guide: \"" + focus.gameObject().name() +
                                  "\" has no rectangle to show through the mask");
        return;
    }
    // Bottom-left, top-left, top-right, bottom-right.
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 bottomLeft = CanvasPoint(corners[0]);
    const engine::Vector2 topLeft = CanvasPoint(corners[1]);
    const engine::Vector2 topRight = CanvasPoint(corners[2]);
    const engine::Vector2 bottomRight = CanvasPoint(corners[3]);
    if (shape == Shape::Rect) {
        // Half sizes, because the hole is set by its centre: a control 100 wide and 60 high in
        // canvas units gives 50 and 30.
        offsetX = engine::Vector2::Distance(bottomLeft, bottomRight) / 2.0f;
        offsetY = engine::Vector2::Distance(bottomLeft, topLeft) / 2.0f;
    } else {
        // Half the diagonal, so the circle goes through the corners and holds the whole control:
        // 100 by 60 gives about 58.3.
        diameter = engine::Vector2::Distance(bottomLeft, topRight) / 2.0f;
    }
    const engine::Vector2 centre = CanvasPoint((corners[0] + corners[2]) * 0.5f);
    auto& mask = Material();
    mask.SetInt("_MaskType", static_cast<int>(shape));
    mask.SetVector("_Center", engine::Vector4(centre.x, centre.y, 0.0f, 0.0f));
    current = 0.0f;
    if (shape == Shape::Rect) {
        // The rectangle eases from the last one shown.
        mask.SetFloat("_SliderX", currentX);
        mask.SetFloat("_SliderY", currentY);
    } else {
        // The circle opens from nothing.
        FillScreen();
        mask.SetFloat("_Silder", 0.0f);
    }
}

// Writes to the material alone and leaves shape, current and diameter as they are. Before the
// first FocusOn both sizes are 0, so Update has nothing to ease and the hole stays closed.
void Guide::FillScreen() {
    Material().SetInt("_MaskType", static_cast<int>(Shape::Circle));
    Material().SetFloat("_Silder", 0.0f);
}

void Guide::OnPointerClick(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::PointerEventKind::PointerClick);
}

void Guide::OnDrag(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::PointerEventKind::Drag);
}

void Guide::OnEndDrag(engine::PointerEventData& eventData) {
    PassEvent(eventData, engine::PointerEventKind::EndDrag);
}

void Guide::PassEvent(engine::PointerEventData& eventData, engine::PointerEventKind kind) {
    if (target == nullptr) {
        return;
    }
    const auto* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    const std::string& wanted = target->gameObject().name();
    const engine::GameObject* mask = eventData.pointerCurrentRaycast.gameObject.Get();
    // Every event is looked up afresh at the pointer's present position, drags included.
    for (const auto& hit : events->RaycastAll(eventData.position)) {
        engine::GameObject* under = hit.gameObject.Get();
        if (under == nullptr || under == mask) {
            continue;
        }
        // Matched by name and not by identity: the first hit bearing the name takes the event, and
        // a hit on a child with another name does not count. Renaming the control at run time is
        // fine, since the name is read for each event.
        if (under->name() == wanted) {
            engine::EventSystem::ExecuteOn(*under, eventData, kind);
            return;
        }
    }
}

} // namespace zereziv::Qam_Cat
