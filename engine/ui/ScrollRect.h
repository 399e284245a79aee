#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Moves its content inside a viewport by dragging. Movement is limited to the enabled axes and, unless
// unrestricted, clamped so that the content covers the viewport. The normalised position runs from 0
// (content's left or bottom edge at the viewport's) to 1 (right or top edge). Disabling the component
// switches user scrolling off: drags then go to whatever handles them further up.
class ScrollRect : public MonoBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; its own rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    // Elastic content is held at the edges while dragged, as clamped content is; it never overshoots.
    MovementType movementType = MovementType::Elastic;
    // Raised in the late update of a frame in which the content moved.
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(const float& value) { SetNormalized(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(const float& value) { SetNormalized(value, 1); }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override { dragging_ = false; }
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };

    RectTransform* viewRect() const;
    Bounds ViewBounds() const;
    // The content's bounds in the viewport's space, widened to the viewport where the content is smaller.
    Bounds ContentBounds() const;
    // How far the content has to move, after moving by delta, to cover the viewport.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    float Normalized(int axis) const;

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

ZZ_ENUM_NAMES(ScrollRect::MovementType, {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
              {ScrollRect::MovementType::Elastic, "Elastic"}, {ScrollRect::MovementType::Clamped, "Clamped"})

} // namespace engine
