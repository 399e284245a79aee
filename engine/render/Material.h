#pragma once

#include "engine/math/Vector4.h"

#include <map>
#include <string>

namespace engine {

// Named shader parameters. Integers are kept as floats, as shaders see them.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 when never set.
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    // The float truncated toward zero.
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(const std::string& property, const Vector4& value) { vectors_[property] = value; }
    // Zero when never set.
    Vector4 GetVector(const std::string& property) const;
    // Set as a float or as a vector.
    bool HasProperty(const std::string& property) const;

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
};

} // namespace engine
