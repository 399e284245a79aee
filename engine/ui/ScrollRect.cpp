/*
 * Moves the content by pointer drags or by normalised position, working on bounds measured in the
 * viewport's space. A drag records where the pointer and the content started; each move derives a
 * position from that start, corrects it with CalculateOffset and applies it. LateUpdate pulls the
 * content back to the edges when no drag is running, then compares its anchored position with the
 * last one seen and raises onValueChanged, whatever moved it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

// Gives nullptr when no viewport is set and the object's own transform is not a rectangle; the
// callers handle that.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (view == nullptr) {
        return {};
    }
    const Rect r = view->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    const Matrix4x4 toView = view->worldToLocalMatrix();
    // The box starts inside out, so the first corner sets both ends. Taking all four corners
    // through world space accounts for the content's scale and rotation relative to the viewport.
    Bounds bounds{Vector2{Mathf::Infinity, Mathf::Infinity},
                  Vector2{Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& corner : moved->GetWorldCorners()) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        bounds.min = Vector2::Min(bounds.min, Vector2{local.x, local.y});
        bounds.max = Vector2::Max(bounds.max, Vector2{local.x, local.y});
    }
    // Content smaller than the view is treated as the view's size, placed by the content's pivot.
    const Bounds viewBounds = ViewBounds();
    // In a view 400 high, content 100 high has an excess of 300. With pivot y = 1 the whole 300 is
    // added below, so the content rests at the top; with 0.5 each side gets 150.
    const Vector2 excess = viewBounds.size() - bounds.size();
    const Vector2 pivot = moved->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(excess, axis) > 0.0f) {
            const float grow = Axis(excess, axis);
            Axis(bounds.min, axis) -= grow * Axis(pivot, axis);
            Axis(bounds.max, axis) += grow * (1.0f - Axis(pivot, axis));
        }
    }
    return bounds;
}

// For a view from 0 to 400, content from 50 to 1050 leaves a gap at the low edge and gets -50;
// content from -700 to 300 leaves one at the high edge and gets 100. ContentBounds is never
// smaller than the view, so at most one edge can have a gap. The small tolerance stops rounding
// from causing endless tiny moves.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset = Vector2::zero();
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds contentBounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) {
            continue;
        }
        const float min = Axis(contentBounds.min, axis) + Axis(delta, axis);
        const float max = Axis(contentBounds.max, axis) + Axis(delta, axis);
        const float maxOffset = Axis(view.max, axis) - max;
        const float minOffset = Axis(view.min, axis) - min;
        if (minOffset < -0.001f) {
            Axis(offset, axis) = minOffset;
        } else if (maxOffset > 0.001f) {
            Axis(offset, axis) = maxOffset;
        }
    }
    return offset;
}

// A disabled axis keeps its current coordinate, whatever the caller asks for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const Vector2 current = moved->anchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (!position.Equals(current)) {
        moved->SetAnchoredPosition(position);
    }
}

float ScrollRect::Normalized(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds contentBounds = ContentBounds();
    const float contentSize = Axis(contentBounds.size(), axis);
    const float viewSize = Axis(view.size(), axis);
    // Content that fits has no range to divide by, so the result is either end: 1 when its low
    // edge lies below the view's, otherwise 0.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return Axis(view.min, axis) > Axis(contentBounds.min, axis) ? 1.0f : 0.0f;
    }
    // The hidden part below the view's low edge over all that is hidden: a view from 0 to 400 and
    // content from -150 to 850 give 150 / 600 = 0.25.
    return (Axis(view.min, axis) - Axis(contentBounds.min, axis)) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Normalized(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return Normalized(1);
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

// The inverse of Normalized: 0.25 with 600 hidden puts the content's low edge 150 below the
// view's. The value is not clamped here and the axis switches are not consulted; on an enabled
// axis with restricted movement, LateUpdate brings an overshoot back.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds contentBounds = ContentBounds();
    const float hidden = Axis(contentBounds.size(), axis) - Axis(view.size(), axis);
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector3 local = moved->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    // The content moves by the distance its low edge has to travel; differences up to 0.01 are
    // ignored.
    const float wanted = current + wantedMin - Axis(contentBounds.min, axis);
    if (std::fabs(current - wanted) > 0.01f) {
        (axis == 0 ? local.x : local.y) = wanted;
        moved->SetLocalPosition(local);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || view == nullptr || content == nullptr) {
        return;
    }
    // Zero remains the start point if the conversion below fails, since it then writes nothing.
    pointerStartLocal_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.position, eventData.pressEventCamera.Get(), pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr || content == nullptr) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera.Get(), local)) {
        return;
    }
    // Measured from the start of the drag and not from the last event, so clamping does not add
    // up: a pointer that runs past an edge and returns finds the content under it as before.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The content has not moved yet, so the pending move is passed as the delta and the correction
    // is added before anything is applied.
    position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    // During a drag, OnDrag does the clamping. This also catches content or a viewport that
    // changed size without any input.
    if (!dragging_) {
        const Vector2 offset = CalculateOffset(Vector2::zero());
        if (!offset.Equals(Vector2::zero())) {
            SetContentAnchoredPosition(moved->anchoredPosition() + offset);
        }
    }
    const Vector2 position = moved->anchoredPosition();
    // The first pass only records a position, so the initial placement raises nothing.
    if (hasPrevious_ && !position.Equals(previousPosition_)) {
        onValueChanged.Invoke(normalizedPosition());
    }
    // Stores the position read before the listeners ran, so a move made by a listener is reported
    // in the next late update.
    previousPosition_ = position;
    hasPrevious_ = true;
}

} // namespace engine
