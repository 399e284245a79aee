#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;
class Transform;
class World;

// Something attached to a game object. Its lifetime is its object's, or until it is destroyed alone.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // This component as a behaviour, or nullptr: the engine asks this of every component it walks, and a
    // virtual call costs far less than a cast that searches the type tree.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    const Behaviour* AsBehaviour() const { return const_cast<Component*>(this)->AsBehaviour(); }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool destroyQueued_ = false;
};

// A component with an enabled switch and the lifecycle hooks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and arms Start) when the object is active; disabling runs OnDisable.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    using Component::AsBehaviour;
    Behaviour* AsBehaviour() final { return this; }

    // Delayed calls by registered method name.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float period);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Routines hosted by this component; refused with an error line while its object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& method);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // The immediate-mode label of this frame (debug overlays).
    void DrawLabel(std::string text, int fontSize = Label::DefaultFontSize, Color color = Color::white());

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGUI() {}

    // The per-frame hooks, as bits of what a type overrides: frames skip the defaults, which do nothing.
    enum FrameHook : std::uint8_t { UpdateHook = 1, LateUpdateHook = 2, LabelHook = 4, AllFrameHooks = 7 };
    template <class T> static constexpr std::uint8_t FrameHooksOf();
    std::uint8_t frameHooks() const { return frameHooks_; }

private:
    friend class Lifecycle;
    friend class TemplateInstantiator;
    template <class T, class... Args> friend std::unique_ptr<T> MakeComponent(Args&&... args);
    // All of them unless made by MakeComponent, which knows the type.
    std::uint8_t frameHooks_ = AllFrameHooks;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::size_t startedIndex_ = SIZE_MAX;
};

// Game behaviours derive from this, as they would in the engine the game was made for.
class MonoBehaviour : public Behaviour {};

template <class T> constexpr std::uint8_t Behaviour::FrameHooksOf() {
    using Default = void (Behaviour::*)();
    // A hook named through T that is still Behaviour's own was not overridden; one that cannot be named
    // (hidden or overloaded) counts as overridden.
    std::uint8_t hooks = AllFrameHooks;
    if constexpr (requires { &T::Update; }) {
        if constexpr (std::is_same_v<decltype(&T::Update), Default>) {
            hooks &= ~UpdateHook;
        }
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Default>) {
            hooks &= ~LateUpdateHook;
        }
    }
    if constexpr (requires { &T::OnGUI; }) {
        if constexpr (std::is_same_v<decltype(&T::OnGUI), Default>) {
            hooks &= ~LabelHook;
        }
    }
    return hooks;
}

// Makes a component of type T; a behaviour learns which frame hooks its type overrides.
template <class T, class... Args> std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        made->Behaviour::frameHooks_ = Behaviour::FrameHooksOf<T>();
    }
    return made;
}

} // namespace engine
