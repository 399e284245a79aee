#pragma once

#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct ComponentTypeInfo;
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
    // Where an object description stands in the file: its parent's place and its own description. The
    // text of a place ("root/child/grandchild") is made only for an error line.
    struct Place {
        std::size_t parent;
        const nlohmann::json* description;
    };
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
    // The transform's fields, or those of the object's component at componentIndex.
    static constexpr std::size_t kTransformFields = static_cast<std::size_t>(-1);

    // The component is read only while its handle says it lives.
    struct PendingFields {
        Ref<Object> alive;
        Component* component;
        const ComponentTypeInfo* type;
        const nlohmann::json* fields;
        std::size_t place;
        std::size_t componentIndex;
    };

    GameObject* BuildObject(const nlohmann::json& description, std::size_t parentPlace);
    void BuildComponents(GameObject& obj, const nlohmann::json& list, std::size_t place);
    GameObject* FindByPath(const std::string& path) const;
    std::string PlaceText(std::size_t place) const;
    std::string ComponentPlaceText(std::size_t place, std::size_t componentIndex) const;
    std::string PendingPlaceText(const PendingFields& pending) const;
    void Error(const std::string& place, const std::string& message) const;

    World& world_;
    // The type of the plain transform that an object gets when its description names none.
    const ComponentTypeInfo* plainTransformType_;
    std::string source_;
    bool sceneFile_;
    std::vector<Ref<GameObject>> roots_;
    std::vector<Place> places_;
    std::vector<PendingFields> pending_;
    FieldReadContext context_;
};

} // namespace engine
