/*
 * Keeps named float and vector parameters and loads them from JSON. Floats and vectors live in
 * separate maps, so one name can be in both. Loading fills a new material step by step and returns
 * it only once every entry has passed its check; otherwise it logs the file with the reason and
 * returns null.
 */
#include "engine/ui/UiMaterial.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

// Created on the first call and shared by every caller, so setting a property on it shows wherever
// the default is used.
const std::shared_ptr<UiMaterial>& UiMaterial::Default() {
    static const auto material = std::make_shared<UiMaterial>("Default UI Material");
    return material;
}

// Looks up without inserting, so reading an unknown name does not make HasProperty true for it.
float UiMaterial::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

Vector4 UiMaterial::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it != vectors_.end() ? it->second : Vector4::zero();
}

// Tells a stored zero from a name that was never set, which the getters cannot.
bool UiMaterial::HasProperty(const std::string& property) const {
    return floats_.count(property) != 0 || vectors_.count(property) != 0;
}

const std::vector<std::string>& UiMaterial::Extensions() {
    static const std::vector<std::string> extensions{".mat"};
    return extensions;
}

std::shared_ptr<UiMaterial> UiMaterial::LoadFromFile(const std::filesystem::path& file,
                                                     const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, bad JSON gives a discarded value. A file that cannot be opened
    // reads as empty input and ends up in the same check below.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    auto fail = [&](const std::string& what) {
        Debug::LogError(file.string() + ": " + what);
        return std::shared_ptr<UiMaterial>();
    };
    if (document.is_discarded() || !document.is_object()) {
        return fail("expected a JSON object");
    }
    // The caller's name is the fallback for a document without one.
    auto material = std::make_shared<UiMaterial>(document.value("name", name));
    if (auto it = document.find("floats"); it != document.end()) {
        if (!it->is_object()) {
            return fail("\"floats\" must be an object");
        }
        for (const auto& [key, value] : it->items()) {
            // Whole numbers pass as well, so 2 is stored as 2.0.
            if (!value.is_number()) {
                return fail("float '" + key + "' must be a number");
            }
            material->SetFloat(key, value.get<float>());
        }
    }
    if (auto it = document.find("vectors"); it != document.end()) {
        if (!it->is_object()) {
            return fail("\"vectors\" must be an object");
        }
        for (const auto& [key, value] : it->items()) {
            if (!value.is_array() || value.size() != 4 || !value[0].is_number() || !value[1].is_number() ||
                !value[2].is_number() || !value[3].is_number()) {
                return fail("vector '" + key + "' must be four numbers");
            }
            material->SetVector(key, Vector4{value[0].get<float>(), value[1].get<float>(),
                                             value[2].get<float>(), value[3].get<float>()});
        }
    }
    return material;
}

} // namespace engine
