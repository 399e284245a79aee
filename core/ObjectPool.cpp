/*
 * Hands out scene objects by name, taking a parked one first and copying a template otherwise. The
 * object's name ties the two methods together: GetObj names a new object objName, and RecycleObj
 * files it under its current name, so renaming it in between parks it under another key.
 */
#include "core/ObjectPool.h"

#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zereziv {

engine::GameObject* ObjectPool::GetObj(const std::string& path, const std::string& objName) {
    if (const auto parked = Pool.find(objName); parked != Pool.end()) {
        auto& list = parked->second;
        // Objects that went with their scene are dropped on the way.
        while (!list.empty()) {
            // The entry leaves the list whether or not its object is still usable, so dead entries
            // are gone after one pass.
            engine::GameObject* object = list.front().Get();
            list.erase(list.begin());
            if (object != nullptr && !object->destroyPending()) {
                object->SetActive(true);
                return object;
            }
        }
    }
    auto& source = Prefabs[objName];
    if (!source) {
        source = engine::World::Current().resources().Load<engine::Template>(path + objName);
    }
    if (!source) {
        // The lookup above inserted an empty entry; removing it keeps Prefabs to loaded templates,
        // and the next call tries the load again.
        Prefabs.erase(objName);
        engine::Debug::LogWarning("ObjectPool: no template " + path + objName);
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(source.get());
    if (object != nullptr) {
        object->SetName(objName);
    }
    return object;
}

void ObjectPool::RecycleObj(engine::GameObject& Obj) {
    Obj.SetActive(false);
    auto& list = Pool[Obj.name()];
    // Parked once, so it is never handed out twice.
    if (std::find(list.begin(), list.end(), engine::Ref<engine::GameObject>(&Obj)) == list.end()) {
        list.emplace_back(&Obj);
    }
}

} // namespace zereziv
