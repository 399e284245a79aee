#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace zereziv {

// Reusable scene objects by key. The pool never destroys them: a spent one is deactivated and made
// again by the next request; they go with the scene, and a gone one is never handed out.
class SceneObjectPools {
public:
    // The objects made under each key, in the order they were made.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> cache;

    void Add(const std::string& key, engine::GameObject& object);
    // The first live object of the key that is not active itself; nullptr when there is none.
    engine::GameObject* FindUsable(const std::string& key) const;
    // A usable object of the key moved there and activated, else a new copy of the template there, added
    // under the key. nullptr (with one log line) without a template.
    engine::GameObject* CreateObject(const std::string& key, const engine::Template* source,
                                     const engine::Vector3& position, const engine::Quaternion& rotation);
    // The same with the template at "Prefabs/" + path, at the world origin without rotation.
    engine::GameObject* CreateObject(const std::string& key, const std::string& path);
    // Deactivates every active object of the key.
    void Hide(const std::string& key);
    // Forgets every list; the objects stay.
    void ClearAll();
    void MyDestory(engine::GameObject& object);
};

} // namespace zereziv
