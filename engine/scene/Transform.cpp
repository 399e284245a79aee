/*
 * Keeps the transform tree and converts between local and world poses. Only local values are
 * stored as the pose; world position, rotation and scale are worked out through the parents, and
 * both matrices are cached against one shared generation count. A link is held twice, as parent_
 * and as an entry in the parent's children_, while a transform without a parent is listed through
 * its object in the scene's roots. SetParent changes both sides together and refreshes the
 * hierarchy last, when links and pose are consistent.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Transform& Transform::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return *children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    for (auto segment : SplitPath(path)) {
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            // The first match is final at each level, without backtracking: if two children are
            // named "A" and only the second has a "B", "A/B" finds nothing.
            if (child->gameObject().name() == segment) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make an object
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

namespace {

template <class List, class Item> void MoveWithin(List& list, Item item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    // The size is taken after the erase, so the index counts places among the other items. In [A,
    // B, C], moving A to 1 gives [B, A, C], and INT32_MAX is clamped to 2, the end.
    const int last = static_cast<int>(list.size());
    const int at = std::clamp(index, 0, last);
    list.insert(list.begin() + at, item);
}

template <class List, class Item> int IndexWithin(const List& list, Item item) {
    auto it = std::find(list.begin(), list.end(), item);
    // An item that is not in the list gives 0, the same as the first item.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

} // namespace

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        return IndexWithin(parent_->children_, this);
    }
    return IndexWithin(gameObject().scene().roots(), &gameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveWithin(parent_->children_, this, index);
    } else {
        MoveWithin(gameObject().scene().roots_, &gameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

void Transform::RemoveFromParentList() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        return; // would make a cycle
    }
    // The world pose and the scene must be read before the links change; afterwards they would be
    // worked out from the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    GameObject& obj = gameObject();
    World& w = obj.world();
    Scene& oldScene = obj.scene();

    if (parent_ == nullptr) {
        w.RemoveRoot(obj);
    } else {
        RemoveFromParentList();
    }
    parent_ = parent;
    PoseChanged();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        obj.scene_ = nullptr;
    } else {
        w.AddRoot(oldScene, obj);
    }

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0 the world value is kept, which avoids a division by zero.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        SetLocalScale(Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z)});
    }
    OnParentChanged(worldPositionStays);
    w.lifecycle().RefreshHierarchy(obj);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // The shared count starts at 1 and the cached ones at 0, so the first call computes. Code that
    // changes a local value or parent_ without PoseChanged would leave stale matrices here.
    if (localToWorldGeneration_ != poseGeneration_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        localToWorldGeneration_ = poseGeneration_;
    }
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (worldToLocalGeneration_ != poseGeneration_) {
        // Built from the inverse of each level, so that a flattened (zero-scale) axis does not lose the
        // others.
        Matrix4x4 local = Matrix4x4::InverseTRS(localPosition_, localRotation_, localScale_);
        // The inverse of parent * local has its factors swapped, so the parent's inverse stands on
        // the right here.
        worldToLocal_ = parent_ != nullptr ? local * parent_->worldToLocalMatrix() : local;
        worldToLocalGeneration_ = poseGeneration_;
    }
    return worldToLocal_;
}

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position)
                                        : position);
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

// Multiplies the scales axis by axis and ignores rotations, so it is not an exact world scale when
// a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    const Vector3 p = parent_->lossyScale();
    return Vector3{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 Transform::up() const { return rotation() * Vector3{0.0f, 1.0f, 0.0f}; }
Vector3 Transform::right() const { return rotation() * Vector3{1.0f, 0.0f, 0.0f}; }
Vector3 Transform::forward() const { return rotation() * Vector3{0.0f, 0.0f, 1.0f}; }

void Transform::Translate(const Vector3& v) { SetPosition(position() + rotation() * v); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

} // namespace engine
