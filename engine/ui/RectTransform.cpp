/*
 * Derives a rectangle from the parent's rectangle, the anchors, the pivot and the size delta, and
 * converts between the stored local position and the anchored one. The geometry setters run
 * through Reshape, which notes the anchored position and the old rectangle, applies the change,
 * then moves this transform and its rectangle descendants so that their anchored positions hold.
 * Reading goes the other way: rect() asks the parent first, up the chain, and caches its answer
 * against the pose generation and the parent's version.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

// A parent that is not a rectangle is remembered as nullptr, so the failed cast is not repeated
// either. The parent's address is the cache key.
const RectTransform* RectTransform::Outer() const {
    if (castParent_ != parent()) {
        castParent_ = parent();
        castOuter_ = dynamic_cast<const RectTransform*>(castParent_);
    }
    return castOuter_;
}

void RectTransform::OnParentChanged(bool /*worldPositionStays*/) {
    // The old parent may be gone and another object take its address: cast and compute afresh.
    castParent_ = nullptr;
    castOuter_ = nullptr;
    reshaped_ = true;
}

Rect RectTransform::parentRect() const {
    const RectTransform* outer = Outer();
    return outer != nullptr ? outer->rect() : Rect{};
}

// The anchors' span of the outer size plus the size delta gives the size, and the pivot sits at
// the local origin. In an outer width of 400, anchors 0 to 1 and a size delta of -20 give a width
// of 380; with pivot 0.5, x is -190.
Rect RectTransform::RectIn(const Rect& outer) const {
    const Vector2 size = Vector2::Scale(outer.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// There are two levels of cache. An unchanged pose generation returns at once; otherwise the
// parents are checked, and the rectangle is computed again only if this geometry, the parent or
// the parent's version differs.
Rect RectTransform::rect() const {
    if (checkedPose_ == poseGeneration()) {
        return rect_;
    }
    const RectTransform* outer = Outer();
    const Rect outerRect = outer != nullptr ? outer->rect() : Rect{};
    // Must be read after outer->rect(), because that call is what brings the parent's version up
    // to date.
    const std::uint64_t outerVersion = outer != nullptr ? outer->version_ : 0;
    if (reshaped_ || rectParent_ != parent() || outerVersion_ != outerVersion) {
        const Rect computed = RectIn(outerRect);
        // The version moves only for a different value, so a recomputation with the same result
        // does not make the children compute again.
        if (!(computed == rect_)) {
            rect_ = computed;
            ++version_;
        }
        reshaped_ = false;
        rectParent_ = parent();
        outerVersion_ = outerVersion;
    }
    checkedPose_ = poseGeneration();
    return rect_;
}

// The pivot picks a point between the two anchors. With anchors 0.25 and 0.75 and pivot 0.5 the
// anchor is 0.5, which is x = 0 in an outer rectangle running from -200 to 200.
Vector2 RectTransform::ReferenceIn(const Rect& outer) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return outer.min() + Vector2::Scale(outer.size(), anchor);
}

Vector2 RectTransform::AnchorReference() const {
    return ReferenceIn(parentRect());
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    const Vector2 at = AnchorReference() + value;
    SetLocalPosition(Vector3{at.x, at.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 anchored = anchoredPosition();
    return Vector3{anchored.x, anchored.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 at = AnchorReference() + Vector2{value.x, value.y};
    SetLocalPosition(Vector3{at.x, at.y, value.z});
}

void RectTransform::SetPositionZ(const float& z) {
    Vector3 local = localPosition();
    local.z = z;
    SetLocalPosition(local);
}

// The caller has to take both arguments before the change, since the reference computed here is
// already the new one.
void RectTransform::KeepAnchored(const Vector2& before, const Vector2& anchored) {
    const Vector2 reference = AnchorReference();
    // Untouched rectangles keep their exact local position, so nothing drifts by rounding.
    if (!reference.Equals(before)) {
        const Vector2 at = reference + anchored;
        SetLocalPosition(Vector3{at.x, at.y, localPosition().z});
    }
}

// The recursion ends at a rectangle that kept its value, because nothing below it can have lost
// its reference. Children that are not rectangles are passed over together with their subtrees.
void RectTransform::KeepChildrenAnchored(const Rect& before) {
    if (rect() == before) {
        return;
    }
    for (Transform* child : children()) {
        if (auto* inner = dynamic_cast<RectTransform*>(child)) {
            // The child's old reference, local position and rectangle are rebuilt from this
            // rectangle's old value before the child is moved. The child's own anchors, pivot and
            // size delta have not changed, so RectIn(before) gives exactly what it was.
            const Vector2 reference = inner->ReferenceIn(before);
            const Vector3 local = inner->localPosition();
            const Rect innerBefore = inner->RectIn(before);
            inner->KeepAnchored(reference, Vector2{local.x, local.y} - reference);
            inner->KeepChildrenAnchored(innerBefore);
        }
    }
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    if (!value.Equals(anchorMin_)) {
        Reshape([&] { anchorMin_ = value; });
    }
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    if (!value.Equals(anchorMax_)) {
        Reshape([&] { anchorMax_ = value; });
    }
}

void RectTransform::SetPivot(const Vector2& value) {
    if (!value.Equals(pivot_)) {
        Reshape([&] { pivot_ = value; });
    }
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (value.Equals(sizeDelta_)) {
        return;
    }
    Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0, the offset is -50; setting -70 gives a size delta of 120 and an
// anchored position of -10, so offsetMax stays 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored);
}

// The mirror of SetOffsetMin: the size grows by the offset and the pivot follows by its own
// fraction of it, which keeps the lower-left corner still.
void RectTransform::SetOffsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Matrix4x4 toWorld = localToWorldMatrix();
    auto corners = GetLocalCorners();
    for (auto& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Vector2 parentSize = parentRect().size();
    Vector2 delta = sizeDelta_;
    // The anchors already supply this much of the size, so the size delta carries the rest. A
    // parent width of 400 with anchors 0 to 1 and a wanted size of 300 gives -100.
    const float span =
        i == 0 ? parentSize.x * (anchorMax_.x - anchorMin_.x) : parentSize.y * (anchorMax_.y - anchorMin_.y);
    (i == 0 ? delta.x : delta.y) = size - span;
    SetSizeDelta(delta);
}

// Both anchors of the axis collapse onto the chosen edge, so the size delta becomes the whole
// size. For size 100, inset 10 and pivot 0.5, the anchored position is 60 from the left edge and
// -60 from the right one. The other axis keeps its values.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    Vector2 delta = sizeDelta_;
    Vector2 anchored = anchoredPosition();
    if (horizontal) {
        min.x = max.x = anchor;
        delta.x = size;
        anchored.x = fromEnd ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
    } else {
        min.y = max.y = anchor;
        delta.y = size;
        anchored.y = fromEnd ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
    }
    SetAnchorMin(min);
    SetAnchorMax(max);
    SetSizeDelta(delta);
    SetAnchoredPosition(anchored);
}

} // namespace engine
