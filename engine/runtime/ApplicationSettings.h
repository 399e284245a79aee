#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxPlayer };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the device and the installed game, configured rather than read from a phone.
struct ApplicationSettings {
    // The local build reports Android so that the phone branches run against the stand-ins.
    RuntimePlatform platform = RuntimePlatform::Android;
    // The installed game: its name (the window's title; lower-cased, its data folder's name), version and
    // store identifier. Empty ones are taken from Settings/application.json under the resource root.
    std::string productName;
    std::string version;
    std::string identifier;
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

// Fills the installed game's name, version and identifier, where they are empty, from
// <resourceRoot>/Settings/application.json: {"productName": ..., "version": ..., "identifier": ...}.
// A missing file leaves them empty; an unreadable one says so in one error line.
void ReadApplicationFile(ApplicationSettings& settings, const std::filesystem::path& resourceRoot);

// The engine language name of a POSIX locale such as "zh_CN.UTF-8" ("ChineseSimplified"); "English" when unknown.
std::string LanguageOfLocale(const std::string& locale);

} // namespace engine
