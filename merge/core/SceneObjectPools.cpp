/*
 * Recycles scene objects by key: CreateObject first looks for an inactive one, and only when there
 * is none copies the template and records the copy in cache. An object's own active flag is the
 * sole mark of being free, so deactivating it by Hide, MyDestory or a direct SetActive makes it
 * available again.
 */
#include "merge/core/SceneObjectPools.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "merge/core/Qam_AssetManager.h"

namespace zereziv {

void SceneObjectPools::Add(const std::string& key, engine::GameObject& object) {
    // The first use of a key creates its list. Nothing checks whether the object is already
    // listed.
    cache[key].emplace_back(&object);
}

engine::GameObject* SceneObjectPools::FindUsable(const std::string& key) const {
    const auto found = cache.find(key);
    if (found == cache.end()) {
        return nullptr;
    }
    for (const auto& object : found->second) {
        // Handles of destroyed objects stay in the list and are skipped. An object hidden only by
        // an inactive parent still counts as in use.
        if (object != nullptr && !object->activeSelf()) {
            return object.Get();
        }
    }
    return nullptr;
}

engine::GameObject* SceneObjectPools::CreateObject(const std::string& key, const engine::Template* source,
                                                   const engine::Vector3& position,
                                                   const engine::Quaternion& rotation) {
    if (engine::GameObject* usable = FindUsable(key)) {
        // Placed before it is activated, so that anything reacting to the activation sees the new
        // position and rotation.
        usable->transform().SetPosition(position);
        usable->transform().SetRotation(rotation);
        usable->SetActive(true);
        return usable;
    }
    if (source == nullptr) {
        engine::Debug::LogError("SceneObjectPools: no template to make \"" + key + "\"");
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(source, position, rotation);
    if (made != nullptr) {
        Add(key, *made);
    }
    return made;
}

engine::GameObject* SceneObjectPools::CreateObject(const std::string& key, const std::string& path) {
    // A usable object needs no template.
    if (FindUsable(key) != nullptr) {
        // The second search finds the same object, since nothing changes in between, so the null
        // template is never needed.
        return CreateObject(key, nullptr, engine::Vector3(), engine::Quaternion::identity());
    }
    const auto source = Qam_AssetManager::Instance()->LoadTemplate(path);
    // A template that does not load gives nullptr here, without the log line of the other
    // overload.
    return source ? CreateObject(key, source.get(), engine::Vector3(), engine::Quaternion::identity())
                  : nullptr;
}

void SceneObjectPools::Hide(const std::string& key) {
    const auto found = cache.find(key);
    if (found == cache.end()) {
        return;
    }
    for (const auto& object : found->second) {
        if (object != nullptr && object->activeSelf()) {
            object->SetActive(false);
        }
    }
}

void SceneObjectPools::ClearAll() {
    // Objects forgotten here are not reused; the next request for their key makes a new copy.
    cache.clear();
}

void SceneObjectPools::MyDestory(engine::GameObject& object) {
    object.SetActive(false);
}

} // namespace zereziv
