#pragma once

#include "engine/math/Vector4.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The named shader parameters of a graphic's material; the renderer reads them, tests and game code set them.
// Loaded from a ".mat" resource: {"name": "...", "floats": {"_MaskType": 0}, "vectors": {"_Center": [x, y, z,
// w]}}.
class UiMaterial {
public:
    explicit UiMaterial(std::string name = {}) : name_(std::move(name)) {}

    // The material graphics use when none is assigned.
    static const std::shared_ptr<UiMaterial>& Default();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 when never set.
    float GetFloat(const std::string& property) const;
    void SetInt(const std::string& property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(const std::string& property, const Vector4& value) { vectors_[property] = value; }
    // Zero when never set.
    Vector4 GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<UiMaterial> LoadFromFile(const std::filesystem::path& file,
                                                    const std::string& name);

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
};

} // namespace engine
