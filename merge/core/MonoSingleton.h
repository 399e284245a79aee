#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <string>
#include <string_view>

namespace zereziv::Qam_Cat {

// The one scene component of type T (T derives from MonoSingleton<T>): the stored one, else one found
// in the scene, else a new object carrying it. The store is a handle, so after a scene change the next
// read finds or makes a fresh one. A T that overrides Awake or OnApplicationQuit calls these first.
template <class T> class MonoSingleton : public engine::MonoBehaviour {
public:
    static T* Instance() {
        if (m_Instance != nullptr) {
            return m_Instance.Get();
        }
        if (T* found = engine::FindObjectOfType<T>(engine::World::Current())) {
            m_Instance = found;
            return found;
        }
        engine::GameObject& holder = engine::GameObject::Create("Singleton Of " + GameTypeName());
        T& made = holder.AddComponent<T>();
        m_Instance = &made;
        made.Init();
        return &made;
    }

    // Set-up of an instance made by Instance.
    virtual void Init() {}

    void Awake() override {
        if (m_Instance == nullptr) {
            m_Instance = static_cast<T*>(this);
        }
    }

    void OnApplicationQuit() override { m_Instance = nullptr; }

private:
    // The type's name as the game writes it, without the project's outer namespace.
    static std::string GameTypeName() {
        constexpr std::string_view project = "zereziv.";
        const std::string& full = engine::TypeName<T>();
        return full.starts_with(project) ? full.substr(project.size()) : full;
    }

    inline static engine::Ref<T> m_Instance;
};

} // namespace zereziv::Qam_Cat
