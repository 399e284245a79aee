/*
 * Builds the advert overlay, then the purchase dialog, over one shared world.
 */
#include "device/overlays/Overlays.h"

namespace engine::device {

Overlays::Overlays(World& world, DeviceServices& devices, double videoSeconds)
    : adverts_(world, devices.adverts(), videoSeconds), purchases_(world, devices.store()) {}

} // namespace engine::device
