#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of an object relative to its parent, and the object's place in the tree.
class Transform : public Component {
public:
    // Hierarchy.
    Transform* parent() const { return parent_; }
    // The object becomes the last child of the parent (a root of its scene for nullptr).
    // With worldPositionStays the world pose is kept and the local values recomputed.
    // Setting the current parent changes nothing, not even the sibling index.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Relative find: each segment names a direct child (the first in sibling order, inactive ones too);
    // empty segments are skipped; nullptr when nothing matches.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    // Moves to clamp(index, 0, count - 1) among the siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Local pose.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        PoseChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        PoseChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        PoseChanged();
    }

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    Vector3 lossyScale() const;
    Vector3 up() const;
    Vector3 right() const;
    Vector3 forward() const;

    // Moves by v in the object's own axes: turned by the world rotation, not scaled.
    void Translate(const Vector3& v);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;

protected:
    // World values are kept until any transform's pose, parent or rectangle changes: one count for all
    // transforms, since a change of one moves every descendant.
    static void PoseChanged() { ++poseGeneration_; }
    static std::uint64_t poseGeneration() { return poseGeneration_; }

    // Lets a rectangle transform recompute its own values after a parent change.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;
    friend class TemplateInstantiator;

    void RemoveFromParentList();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f, 0.0f, 0.0f};
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1.0f, 1.0f, 1.0f};

    inline static std::uint64_t poseGeneration_ = 1;
    mutable Matrix4x4 localToWorld_;
    mutable std::uint64_t localToWorldGeneration_ = 0;
    mutable Matrix4x4 worldToLocal_;
    mutable std::uint64_t worldToLocalGeneration_ = 0;
};

} // namespace engine
