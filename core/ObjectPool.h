#pragma once

#include "core/SingleTon.h"
#include "engine/scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace zereziv {

// Parks scene objects by name for reuse. Parked objects are scene objects: a scene change takes them
// away, and the pool then makes new ones.
class ObjectPool : public SingleTon<ObjectPool> {
public:
    // Parked (inactive) objects by object name, first parked first.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> Pool;
    // Loaded templates by object name.
    std::map<std::string, std::shared_ptr<engine::Template>> Prefabs;

    // A parked object named objName, active again; otherwise a new one from the template path + objName,
    // named objName. Null (after one log line) when there is no such template.
    engine::GameObject* GetObj(const std::string& path, const std::string& objName);
    // Deactivates Obj and parks it under its name.
    void RecycleObj(engine::GameObject& Obj);
};

} // namespace zereziv
