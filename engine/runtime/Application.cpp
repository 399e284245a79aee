/*
 * Forwards the game's static calls about the application and screen to whichever runtime is
 * current at the moment of the call. Nothing is cached here, so a change made to the runtime's
 * settings shows in the next call.
 */
#include "engine/runtime/Application.h"

#include "engine/io/files/DataFolders.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Turns a missing runtime into an exception, so the one-line forwards below need no null check of
// their own.
Runtime& Rt() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        throw MissingReferenceException("No game is running");
    }
    return *runtime;
}

} // namespace

RuntimePlatform Application::platform() { return Rt().application().platform; }
// The reference points into the runtime's own settings, so it must not be kept beyond that
// runtime's life.
const std::string& Application::version() { return Rt().application().version; }
const std::string& Application::identifier() { return Rt().application().identifier; }
const std::string& Application::systemLanguage() { return Rt().application().systemLanguage; }
NetworkReachability Application::internetReachability() { return Rt().application().reachability; }
bool Application::runInBackground() { return Rt().application().runInBackground; }
void Application::SetRunInBackground(bool run) { Rt().application().runInBackground = run; }
const std::string& Application::persistentDataPath() { return Rt().folders().persistentDataPath(); }
void Application::Quit() { Rt().world().Quit(); }
void Application::OpenURL(const std::string& url) { Rt().OpenURL(url); }

int Screen::width() { return Rt().application().screenWidth; }
int Screen::height() { return Rt().application().screenHeight; }
float Screen::dpi() { return Rt().application().dpi; }

} // namespace engine
