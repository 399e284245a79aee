#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Visits objects in find order: loaded scenes in load order, then the persistent objects; roots in
// order; each tree in pre-order. With activeOnly, inactive subtrees are skipped. The visitor returns
// true to stop.
void VisitObjects(World& world, bool activeOnly, const std::function<bool(GameObject&)>& visit);

// "a" matches any active object named "a"; "a/b/c" an object "c" under "b" under "a", where "a" may be at
// any depth; a leading "/" anchors "a" at a root. The first match in find order wins.
GameObject* FindGlobal(World& world, std::string_view path);
std::vector<GameObject*> FindAllWithTag(World& world, std::string_view tag, bool firstOnly);

// The first component of type T on an active object, in find order.
template <class T> T* FindObjectOfType(World& world) {
    T* found = nullptr;
    VisitObjects(world, true, [&](GameObject& obj) {
        found = obj.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T> std::vector<T*> FindObjectsOfType(World& world) {
    std::vector<T*> found;
    VisitObjects(world, true, [&](GameObject& obj) {
        for (T* component : obj.GetComponents<T>()) {
            found.push_back(component);
        }
        return false;
    });
    return found;
}

// Splits a path at "/", dropping empty segments.
std::vector<std::string_view> SplitPath(std::string_view path);

} // namespace engine
