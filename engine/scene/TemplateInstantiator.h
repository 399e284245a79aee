#pragma once

#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Transform;
class World;

// Builds objects from descriptions in two passes, so that every reference can name any object of the file:
// first the objects and components, then the fields. Hooks run only when the caller activates the roots.
class TemplateInstantiator {
public:
    TemplateInstantiator(World& world, std::string source, bool sceneFile);

    // Builds one top-level description and its subtree under parent (or as a root of scene).
    GameObject* Build(const nlohmann::json& description, Transform* parent, Scene* scene);
    // Sets the fields of everything built, resolving references; errors name the file and the place.
    void ApplyFields();
    // Runs the creation hooks of the roots that are active in the hierarchy, in order.
    void Activate();

    // Lets a copy of a live object keep references to objects outside the copied tree.
    static std::string OutsideReference(const GameObject& object);

private:
    struct PendingFields {
        Ref<Component> component;
        const nlohmann::json* fields;
        std::string place;
    };

    GameObject* BuildObject(const nlohmann::json& description, const std::string& place);
    void BuildComponents(GameObject& obj, const nlohmann::json& list, const std::string& place);
    void ApplyTransform(GameObject& obj, const nlohmann::json& values, const std::string& place);
    GameObject* FindByPath(const std::string& path) const;
    void Error(const std::string& place, const std::string& message) const;

    World& world_;
    std::string source_;
    bool sceneFile_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<PendingFields> pending_;
    FieldReadContext context_;
};

} // namespace engine
