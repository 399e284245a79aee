#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the device and the installed game, configured rather than read from a phone.
struct ApplicationSettings {
    // The local build reports Android so that the phone branches run against the stand-ins.
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.0.15";
    std::string identifier = "com.zereziv.dressup";
    // The engine's language names: "English", "ChineseSimplified", ...; empty takes the process locale.
    std::string systemLanguage;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool runInBackground = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420.0f;
    // The game server's base address given on the command line; empty takes the game's default.
    std::string serverUrl;
};

// The engine language name of a POSIX locale such as "zh_CN.UTF-8" ("ChineseSimplified"); "English" when unknown.
std::string LanguageOfLocale(const std::string& locale);

} // namespace engine
