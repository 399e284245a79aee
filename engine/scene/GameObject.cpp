/*
 * Owns an object's components and keeps the component's owner pointer, the cache behind
 * GetComponent and the lifecycle in step as components are added. Attach stores the component
 * through AttachSilently first and only then reports a behaviour to the lifecycle, so hooks find
 * it in the list. The static functions work on the current world.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)) {
    // The raw pointer is taken before ownership moves into the list. As the first entry, the
    // transform is destroyed last by the destructor, which pops from the back.
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components die before the object so that their handles empty first.
    while (!components_.empty()) {
        // Cleared before every removal, since the cache holds raw pointers and a lookup during the
        // previous removal could have refilled it.
        ComponentsChanged();
        components_.pop_back();
    }
}

GameObject& GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view path) { return FindGlobal(World::Current(), path); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindAllWithTag(World::Current(), tag, true);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return FindAllWithTag(World::Current(), tag, false);
}

// Clamps to 0 through 31: -3 becomes 0 and 40 becomes 31.
void GameObject::SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Set before the refresh, so the lifecycle sees the new flag.
    activeSelf_ = active;
    world_->lifecycle().RefreshHierarchy(*this);
}

Scene& GameObject::scene() const {
    const Transform* top = transform_;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return *top->gameObject().scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = AttachSilently(std::move(component));
    if (auto* behaviour = added.AsBehaviour()) {
        world_->lifecycle().ComponentAttached(*behaviour);
    }
}

Component& GameObject::AttachSilently(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    ComponentsChanged();
    components_.push_back(std::move(component));
    return *components_.back();
}

std::unique_ptr<Component> GameObject::Detach(Component& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == &component) {
            // Ownership leaves the slot first, so erase destroys only an empty pointer and the
            // component lives on with the caller.
            auto owned = std::move(*it);
            ComponentsChanged();
            components_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const auto* type = ComponentRegistry::Global().Find(typeName);
    // A registered type without a create function, such as an abstract one, gets the same error as
    // an unknown name.
    if (type == nullptr || !type->create) {
        Debug::LogError("AddComponent: unknown component type '" + std::string(typeName) + "' on '" + name_ + "'");
        return nullptr;
    }
    auto component = type->create();
    Component* added = component.get();
    Attach(std::move(component));
    return added;
}

} // namespace engine
