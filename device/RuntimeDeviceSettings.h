#pragma once

#include "device/DeviceSettings.h"

namespace engine {
class Runtime;
}

namespace engine::device {

// The stand-ins' settings wired to a running game: its real time, its wall clock and its device-side
// messages. The runtime must outlive the stand-ins made from them.
DeviceSettings RuntimeDeviceSettings(Runtime& runtime);

} // namespace engine::device
