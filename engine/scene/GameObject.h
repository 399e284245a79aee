#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;
class World;

// A named node of the scene tree with an active flag, a tag, a layer, a transform and components.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene of the current world.
    static GameObject& Create(std::string name);
    // Global find of an active object by name or path ("a/b/c": "a" at any depth; "/a/b": "a" a root).
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    World& world() const { return *world_; }
    // True between Destroy and the end of the frame, when the destruction takes effect.
    bool destroyPending() const { return destroyPending_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* GetComponent() const { return static_cast<T*>(Found<T>().first); }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& component) {
            out.push_back(&component);
            return true;
        });
        return out;
    }
    // Calls visit(T&) for each component of type T in order until it returns false. Unlike GetComponents
    // it allocates nothing, and an object with one such component is not searched again.
    template <class T, class Visit> void ForEachComponent(Visit&& visit) const {
        // A copy: a visit that asks this object for another type may move the cache.
        const FoundType found = Found<T>();
        if (found.first == nullptr) {
            return;
        }
        if (!found.several) {
            visit(*static_cast<T*>(found.first));
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !visit(*t)) {
                return;
            }
        }
    }
    // The first component of type T that is enabled; nullptr for none.
    template <class T> T* GetEnabledComponent() const {
        T* enabled = nullptr;
        ForEachComponent<T>([&](T& component) {
            enabled = component.enabled() ? &component : nullptr;
            return enabled == nullptr;
        });
        return enabled;
    }
    template <class T> T* GetComponentInParent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Adds a component; its Awake and OnEnable run inside this call when the object is active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = MakeComponent<T>(std::forward<Args>(args)...);
        T& added = *owned;
        Attach(std::move(owned));
        return added;
    }
    // Adds a component by its registered type name; nullptr (with an error line) when unknown.
    Component* AddComponent(std::string_view typeName);

private:
    friend class World;
    friend class Lifecycle;
    friend class Transform;
    friend class TemplateInstantiator;

    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    // Adds without running hooks; the instantiator runs them once the whole copy is built.
    Component& AttachSilently(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr; // for roots; children take their root's scene
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;

    // One address per type asked for, to tell the types apart without comparing their names.
    template <class T> static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    // Forgets what GetComponent found; called whenever the component list changes.
    void ComponentsChanged() { found_.clear(); }
    // What the list holds of one type: its first component (nullptr for none), and whether there are more.
    struct FoundType {
        const void* type = nullptr;
        void* first = nullptr;
        bool several = false;
    };
    template <class T> const FoundType& Found() const {
        const void* key = TypeKey<T>();
        for (const FoundType& found : found_) {
            if (found.type == key) {
                return found;
            }
        }
        FoundType found{key, nullptr, false};
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (found.first != nullptr) {
                    found.several = true;
                    break;
                }
                found.first = static_cast<void*>(t);
            }
        }
        return found_.emplace_back(found);
    }
    // What Found answered for each type since the list last changed: a failing dynamic_cast walks the whole
    // class tree comparing type names, and drawing and layout ask every object for the same few types every
    // frame.
    mutable std::vector<FoundType> found_;
};

} // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (auto* found = t->gameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (auto* own = GetComponent<T>()) {
        return own;
    }
    for (std::size_t i = 0; i < transform_->childCount(); ++i) {
        if (auto* found = transform_->GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    ForEachComponent<T>([&](T& own) {
        out.push_back(&own);
        return true;
    });
    for (std::size_t i = 0; i < transform_->childCount(); ++i) {
        for (T* found : transform_->GetChild(i).gameObject().GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

} // namespace engine
