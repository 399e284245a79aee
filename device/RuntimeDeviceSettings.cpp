/*
 * Builds settings whose callbacks forward to the runtime: two clock reads and two forms of
 * message. The lambdas hold the runtime by reference and ask it for its world or clock at each
 * call, so nothing is read while the settings are built.
 */
#include "device/RuntimeDeviceSettings.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace engine::device {

DeviceSettings RuntimeDeviceSettings(Runtime& runtime) {
    DeviceSettings settings;
    settings.realTime = [&runtime] { return runtime.world().clock().realtimeSinceStartup(); };
    settings.wallClock = [&runtime] { return runtime.wallClock().UnixSeconds(); };
    settings.messages = [&runtime](const std::string& object, const std::string& method, const std::string& text) {
        runtime.world().PostMessage(object, method, text);
    };
    settings.twoTextMessages = [&runtime](const std::string& object, const std::string& method,
                                          const std::string& first, const std::string& second) {
        runtime.world().PostMessage(object, method, first, second);
    };
    return settings;
}

} // namespace engine::device
