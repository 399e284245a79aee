#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string_view>
#include <type_traits>

namespace zereziv {

// Says, as an error, that the owner's template lacks a child: the owner is named by its registered
// type and its object, e.g. `Login on "setPanel(Clone)" has no "info/id/idLabel" of the expected kind`.
void ReportMissingChild(const engine::Component& owner, std::string_view path, bool wrongKind);

// The child at path under the owner's object (T = GameObject), or the component T on it; nothing when it
// is missing or of another kind.
template <class T> T* OptionalChild(const engine::Component& owner, std::string_view path) {
    engine::Transform* child = owner.transform().Find(path);
    if (child == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return &child->gameObject();
    } else {
        return child->gameObject().GetComponent<T>();
    }
}

// The same child, which the owner's template must provide: when it is missing or of another kind, one
// error line says so.
template <class T> T* RequiredChild(const engine::Component& owner, std::string_view path) {
    T* found = OptionalChild<T>(owner, path);
    if (found == nullptr) {
        ReportMissingChild(owner, path, owner.transform().Find(path) != nullptr);
    }
    return found;
}

} // namespace zereziv
