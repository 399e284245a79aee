/*
 * Builds a table that lets code holding only a Component& and a string set fields and call methods
 * of the concrete class. Register creates a ComponentTypeInfo, lets the declare callback fill it
 * through a ComponentType builder, then indexes it by C++ type and by name. The builder wraps
 * member pointers in lambdas that cast the Component back to T without a check, so an entry may
 * only be used on a component of the declaring type or one derived from it. A base type has to be
 * registered before a type that inherits its declarations.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/time/Routine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A field of a component type that scene and template files may set.
struct FieldInfo {
    std::string name;
    std::function<std::optional<std::string>(Component&, const nlohmann::json&, FieldReadContext&)> read;
    std::function<nlohmann::json(const Component&, FieldWriteContext&)> write;
};

// A method that can be called by name: delayed calls, device messages, persistent bindings, routines.
struct MethodInfo {
    // Each Method overload fills one slot and the rest stay empty, so a caller has to test a slot
    // before calling it.
    std::function<void(Component&)> call0;
    std::function<void(Component&, const std::string&)> call1;
    std::function<void(Component&, const std::string&, const std::string&)> call2;
    std::function<Routine(Component&)> routine;
};

struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    // Stays empty for an abstract type or one without a default constructor; test it before use.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

// Declares the fields and named methods of one component type.
template <class T> class ComponentType {
public:
    explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

    template <class M> ComponentType& Field(std::string name, M T::*member) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [member](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
                return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
            },
            [member](const Component& c, FieldWriteContext& ctx) {
                return nlohmann::json(FieldCodec<M>::Write(static_cast<const T&>(c).*member, ctx));
            }});
        return *this;
    }
    // A value read and written through a getter and a setter.
    template <class V>
    ComponentType& Property(std::string name, V (T::*getter)() const, void (T::*setter)(const V&)) {
        info_.fields.push_back(FieldInfo{
            std::move(name),
            [getter, setter](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
                // Read fills an existing V, so it starts from the current value. The setter runs
                // only on success, which keeps a rejected value away from the component.
                V value = (static_cast<T&>(c).*getter)();
                auto error = FieldCodec<V>::Read(j, value, ctx);
                if (!error) {
                    (static_cast<T&>(c).*setter)(value);
                }
                return error;
            },
            [getter](const Component& c, FieldWriteContext& ctx) {
                return nlohmann::json(FieldCodec<V>::Write((static_cast<const T&>(c).*getter)(), ctx));
            }});
        return *this;
    }
    ComponentType& Method(const std::string& name, void (T::*method)()) {
        // operator[] creates the entry on first use and otherwise keeps it, so one name declared
        // with no argument and with one string ends up holding both call0 and call1.
        info_.methods[name].call0 = [method](Component& c) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    ComponentType& Method(const std::string& name, void (T::*method)(const std::string&)) {
        info_.methods[name].call1 = [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); };
        return *this;
    }
    ComponentType& Method(const std::string& name, void (T::*method)(const std::string&, const std::string&)) {
        info_.methods[name].call2 = [method](Component& c, const std::string& a, const std::string& b) {
            (static_cast<T&>(c).*method)(a, b);
        };
        return *this;
    }
    ComponentType& Method(const std::string& name, Routine (T::*method)()) {
        info_.methods[name].routine = [method](Component& c) { return (static_cast<T&>(c).*method)(); };
        return *this;
    }
    // Takes over the fields and methods already declared for a base type.
    template <class B> ComponentType& Inherit();

private:
    ComponentTypeInfo& info_;
};

// The process-wide table of component types by name and by C++ type.
class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    // Declares T under its full name; `declare` lists its fields and methods. Registering twice keeps the first.
    template <class T> void Register(std::string name, const std::function<void(ComponentType<T>&)>& declare = {}) {
        // Only the C++ type is checked here. A repeated call returns before declare runs, so its
        // name and declarations are dropped.
        if (byType_.count(typeid(T)) != 0) {
            return;
        }
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->create = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
        }
        if (declare) {
            ComponentType<T> builder(*info);
            declare(builder);
        }
        // The raw pointers have to be taken before the move below empties info. They stay valid
        // when infos_ grows, because the vector moves the owning pointers and not the infos.
        byType_[typeid(T)] = info.get();
        byName_[info->name] = info.get();
        infos_.push_back(std::move(info));
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(const std::type_index& type) const;
    // typeid on the reference gives the dynamic type, and the match is exact: an unregistered
    // subclass of a registered type yields nullptr.
    const ComponentTypeInfo* Of(const Component& component) const { return Find(typeid(component)); }

private:
    std::vector<std::unique_ptr<ComponentTypeInfo>> infos_;
    std::unordered_map<std::string, ComponentTypeInfo*> byName_;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
};

template <class T> template <class B> ComponentType<T>& ComponentType<T>::Inherit() {
    static_assert(std::is_base_of_v<B, T>);
    if (const auto* base = ComponentRegistry::Global().Find(typeid(B))) {
        for (const auto& field : base->fields) {
            info_.fields.push_back(field);
        }
        for (const auto& [name, method] : base->methods) {
            // Keeps a whole entry that T declared earlier: if T has "Play" with call0 and the base
            // has "Play" with call1, the base's call1 is not merged in. Calling Inherit first and
            // Method afterwards gives both.
            info_.methods.try_emplace(name, method);
        }
    }
    return *this;
}

} // namespace engine
