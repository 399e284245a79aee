#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventKind.h"

#include <memory>

namespace engine {
class Canvas;
class Image;
class UiMaterial;
} // namespace engine

namespace zereziv::Qam_Cat {

class GuideConfig;

// The merge tutorial's mask: darkens the screen but for a hole over the highlighted control, and passes
// taps and drags through to the one object under the pointer that bears the control's name.
class Guide final : public engine::MonoBehaviour,
                    public engine::IPointerClickHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    enum class Shape { Circle = 0, Rect = 1 };

    // Seconds the hole takes to ease to its new size.
    static constexpr float SmoothTime = 0.2f;

    Guide();
    ~Guide() override;

    engine::Ref<engine::Canvas> Canvas;
    Shape shape = Shape::Circle;
    // The highlighted control; events pass only while it is set.
    engine::Ref<engine::Image> target;
    // Circle: the radius to reach and the one shown; rectangle: the half sizes to reach and shown.
    float diameter = 0.0f;
    float current = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float currentX = 0.0f;
    float currentY = 0.0f;
    float xVelocity = 0.0f;
    float yVelocity = 0.0f;
    std::unique_ptr<GuideConfig> guideConfig;

    // Moves the hole onto the target.
    void FocusOn(engine::Image& focus, Shape holeShape);
    // Closes the hole: the whole screen is dark.
    void FillScreen();
    // The mask's own material, copied from the template's on first use so that no other mask shares it.
    engine::UiMaterial& Material();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PassEvent(engine::PointerEventData& eventData, engine::PointerEventKind kind);
    // A world point in the canvas's local coordinates, its x and y taken as a screen point.
    engine::Vector2 CanvasPoint(const engine::Vector3& world) const;

    std::shared_ptr<engine::UiMaterial> material_;
};

} // namespace zereziv::Qam_Cat
