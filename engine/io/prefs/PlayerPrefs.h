#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Preferences;

// The static face of the stored preferences that game code calls; every call goes to the bound
// store. Without one, a call logs one error line and a get gives its default.
class PlayerPrefs {
public:
    static void Bind(Preferences& store);
    // Clears the binding only when it is that store; a destroyed store unbinds itself.
    static void Unbind(const Preferences& store);
    static Preferences* Current();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
