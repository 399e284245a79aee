#pragma once

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <string>
#include <string_view>

namespace zereziv {

// The component T on the child at path under root, which the template must provide; when it is
// missing or of another kind, one error line names what lacks it (e.g. "Login: the account panel").
template <class T> T* RequiredChild(engine::Transform& root, const char* path, std::string_view owner) {
    engine::Transform* child = root.Find(path);
    T* found = child != nullptr ? child->gameObject().GetComponent<T>() : nullptr;
    if (found == nullptr) {
        engine::Debug::LogError(std::string(owner) + " has no \"" + path + "\" of the expected kind");
    }
    return found;
}

// The object at path under root, which the template must provide; when it is missing, one error line
// names what lacks it.
inline engine::GameObject* RequiredChildObject(engine::Transform& root, const char* path, std::string_view owner) {
    engine::Transform* child = root.Find(path);
    if (child == nullptr) {
        engine::Debug::LogError(std::string(owner) + " has no \"" + path + "\"");
        return nullptr;
    }
    return &child->gameObject();
}

} // namespace zereziv
