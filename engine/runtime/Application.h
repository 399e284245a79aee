#pragma once

#include "engine/runtime/ApplicationSettings.h"

#include <string>

namespace engine {

// The game's view of the application and the device, served by the current runtime.
class Application {
public:
    static RuntimePlatform platform();
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& systemLanguage();
    static NetworkReachability internetReachability();
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    // The per-user data folder, without a trailing "/".
    static const std::string& persistentDataPath();
    // Ends the game after the current frame, with quit notices.
    static void Quit();
    static void OpenURL(const std::string& url);
};

class Screen {
public:
    static int width();
    static int height();
    // May be 0 on devices that do not report it.
    static float dpi();
};

} // namespace engine
