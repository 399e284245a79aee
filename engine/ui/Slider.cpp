/*
 * Keeps a clamped value and mirrors it in the anchors of a fill and a handle. Code and pointer
 * meet in Set: a press or drag becomes a fraction of the drag area, SetNormalizedValue turns that
 * into a value, and Set clamps, stores, redraws and then notifies. The anchors are output only;
 * the value is not read back from them.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool Horizontal(Slider::Direction direction) {
    return direction == Slider::Direction::LeftToRight || direction == Slider::Direction::RightToLeft;
}

bool Reversed(Slider::Direction direction) {
    return direction == Slider::Direction::RightToLeft || direction == Slider::Direction::TopToBottom;
}

} // namespace

float Slider::ClampValue(float value) const {
    float clamped = Mathf::Clamp(value, minValue, maxValue);
    if (wholeNumbers) {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compared after clamping, so setting 7 on a 0 to 1 slider already at 1 neither redraws nor
    // notifies.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    // A range of no width has no meaningful fraction and reads as 0.
    if (Mathf::Approximately(minValue, maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue, maxValue, value));
}

void Slider::UpdateVisuals() {
    const int axis = Horizontal(direction) ? 0 : 1;
    const float at = normalizedValue();
    // Works on a copy, so the anchor component across the slider keeps its value.
    auto along = [&](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed fills grow from the far end: at 0.25 the fill spans 0.75 to 1.
        if (Reversed(direction)) {
            fill->SetAnchorMin(along(fill->anchorMin(), 1.0f - at));
            fill->SetAnchorMax(along(fill->anchorMax(), 1.0f));
        } else {
            fill->SetAnchorMin(along(fill->anchorMin(), 0.0f));
            fill->SetAnchorMax(along(fill->anchorMax(), at));
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float position = Reversed(direction) ? 1.0f - at : at;
        handle->SetAnchorMin(along(handle->anchorMin(), position));
        handle->SetAnchorMax(along(handle->anchorMax(), position));
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area the handle or the fill moves in; the slider's own rectangle without either.
    const RectTransform* area = nullptr;
    if (const RectTransform* handle = handleRect.Get()) {
        area = dynamic_cast<const RectTransform*>(handle->parent());
    } else if (const RectTransform* fill = fillRect.Get()) {
        area = dynamic_cast<const RectTransform*>(fill->parent());
    }
    // Also reached when the parent is missing or is no RectTransform.
    if (area == nullptr) {
        area = dynamic_cast<const RectTransform*>(&transform());
    }
    Vector2 local;
    if (area == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *area, eventData.position, eventData.pressEventCamera.Get(), local)) {
        return;
    }
    const Rect r = area->rect();
    const int axis = Horizontal(direction) ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f) {
        return;
    }
    // The rectangle's origin may be negative, so it is subtracted first: local.x 0 with r.x -50
    // and width 200 gives 50 / 200 = 0.25, or 0.75 once reversed.
    float at = Mathf::Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (Reversed(direction)) {
        at = 1.0f - at;
    }
    SetNormalizedValue(at);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base reports no outcome, so the same test is repeated before the value jumps to the
    // pressed point.
    if (IsActive() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) {
        UpdateDrag(eventData);
    }
}

} // namespace engine
