/*
 * Keeps a value and a handle size and shows them by anchoring the handle within its parent. A drag
 * turns the pointer's place in that parent into a value and sends it through Set, the common path
 * for value changes, which clamps, redraws and then notifies. A change to the direction or
 * handleRect fields shows at the next UpdateVisuals.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

bool Horizontal(Scrollbar::Direction direction) {
    return direction == Scrollbar::Direction::LeftToRight || direction == Scrollbar::Direction::RightToLeft;
}

bool Reversed(Scrollbar::Direction direction) {
    return direction == Scrollbar::Direction::RightToLeft || direction == Scrollbar::Direction::TopToBottom;
}

} // namespace

void Scrollbar::Set(float value, bool notify) {
    const float clamped = Mathf::Clamp01(value);
    // Compared after clamping, so setting 1.5 on a bar already at 1 does nothing.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    // The handle moves first, so listeners find it at the new value.
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Scrollbar::SetSize(const float& size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr) {
        return;
    }
    const int axis = Horizontal(direction) ? 0 : 1;
    // The handle can travel only over what its size leaves free. With size 0.2 and value 0.25 the
    // movement is 0.2: the anchors become 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = value_ * (1.0f - size_);
    const float start = Reversed(direction) ? 1.0f - size_ - movement : movement;
    Vector2 min = handle->anchorMin();
    Vector2 max = handle->anchorMax();
    (axis == 0 ? min.x : min.y) = start;
    (axis == 0 ? max.x : max.y) = start + size_;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    const auto* area =
        handleRect != nullptr ? dynamic_cast<const RectTransform*>(handleRect->parent()) : nullptr;
    if (!IsActive() || !IsInteractable() || area == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera.Get(), local)) {
        return;
    }
    const Rect r = area->rect();
    const int axis = Horizontal(direction) ? 0 : 1;
    const float length = (axis == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle as long as the bar has nowhere to go, and the division below needs a positive
    // length.
    if (length <= 0.0f) {
        return;
    }
    const float handleHalf = (axis == 0 ? r.width : r.height) * size_ * 0.5f;
    // Centres the handle on the pointer. On a bar 200 long with size 0.2, the travel is 160 and
    // half the handle 20, so a pointer at 100 gives 80 / 160 = 0.5.
    float at = ((axis == 0 ? local.x - r.x : local.y - r.y) - handleHalf) / length;
    at = Mathf::Clamp01(at);
    SetValue(Reversed(direction) ? 1.0f - at : at);
}

} // namespace engine
