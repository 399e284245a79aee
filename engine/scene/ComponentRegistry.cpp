/*
 * Serves the lookups over the type table: fields by a linear scan in declaration order, methods
 * and types through hash maps, with nullptr for a miss.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

const FieldInfo* ComponentTypeInfo::FindField(std::string_view field) const {
    for (const auto& info : fields) {
        // The first match wins, so a field declared before Inherit hides a base field of the same
        // name.
        if (info.name == field) {
            return &info;
        }
    }
    return nullptr;
}

const MethodInfo* ComponentTypeInfo::FindMethod(std::string_view method) const {
    auto it = methods.find(std::string(method));
    return it == methods.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(const std::type_index& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

} // namespace engine
