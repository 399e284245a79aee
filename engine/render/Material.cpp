/*
 * Looks up float and vector properties by name in two separate maps, so one name can hold a value
 * in each.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property) const {
    // find is used because operator[] would insert a missing name.
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
    const auto it = vectors_.find(property);
    return it == vectors_.end() ? Vector4::zero() : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.contains(property) || vectors_.contains(property);
}

} // namespace engine
