#pragma once

#include <string>

namespace engine::device {
class DeviceServices;
}

namespace zereziv {

// A stand-in's test control by name, as scripts spell it: "adverts video-ready", "store next-purchase-fails".
// Returns an error text, or an empty one when the control ran.
std::string RunDeviceControl(engine::device::DeviceServices& devices, const std::string& name,
                             const std::string& action);

} // namespace zereziv
