#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

#include <array>
#include <cstdint>
#include <utility>

namespace engine {

// The transform of a user-interface object: a rectangle placed in its parent's rectangle by anchors
// (normalised in the parent's rectangle), a pivot (normalised in its own), the anchored position (of the
// pivot, from the anchor reference point) and the size delta (the size beyond the anchors' span). The local
// position stays the stored truth, so the transform's own operations and tweens keep working; the anchored
// position is read from it. Changing a rectangle keeps the anchored positions of its descendants.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    float positionZ() const { return localPosition().z; }
    void SetPositionZ(const float& z);

    // The lower-left corner relative to the lower-left anchor, and the upper-right one to the upper-right
    // anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // The rectangle in local units: (-pivot x size, size).
    Rect rect() const;
    // The parent's rectangle, or an empty one at the origin when the parent is not a rectangle.
    Rect parentRect() const;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors that edge of the parent, then places the rectangle inset from it with that size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Where the anchored position is measured from, in the parent's local space.
    Vector2 AnchorReference() const;

protected:
    void OnParentChanged(bool worldPositionStays) override;

private:
    // The parent as a rectangle, or nullptr; cast once for each parent.
    const RectTransform* Outer() const;
    // The anchor reference point and the rectangle of this transform inside a parent rectangle.
    Vector2 ReferenceIn(const Rect& outer) const;
    Rect RectIn(const Rect& outer) const;

    // Runs a change of this rectangle's geometry, keeping its own anchored position and those of its
    // descendants.
    template <class Change> void Reshape(Change&& change) {
        const Vector2 reference = AnchorReference();
        const Vector3 local = localPosition();
        const Vector2 anchored = Vector2{local.x, local.y} - reference;
        const Rect before = rect();
        std::forward<Change>(change)();
        reshaped_ = true;
        PoseChanged();
        KeepAnchored(reference, anchored);
        KeepChildrenAnchored(before);
    }
    // Puts the pivot back at the anchored position after the anchor reference moved from before.
    void KeepAnchored(const Vector2& before, const Vector2& anchored);
    // After this rectangle changed from before: only a changed rectangle moves its children's references.
    void KeepChildrenAnchored(const Rect& before);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};

    // The rectangle is computed again only when its own geometry, its parent or the parent's rectangle
    // changed; a moved pose elsewhere only has it check that, up the parents.
    mutable Rect rect_;
    mutable std::uint64_t checkedPose_ = 0;
    mutable bool reshaped_ = true;
    mutable const Transform* rectParent_ = nullptr;
    mutable std::uint64_t outerVersion_ = 0;
    // Moves on whenever rect_ takes another value.
    mutable std::uint64_t version_ = 0;
    mutable const Transform* castParent_ = nullptr;
    mutable const RectTransform* castOuter_ = nullptr;
};

} // namespace engine
