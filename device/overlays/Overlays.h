#pragma once

#include "device/DeviceServices.h"
#include "device/overlays/AdvertOverlay.h"
#include "device/overlays/PurchaseDialog.h"

namespace engine {
class World;
}

namespace engine::device {

// What a player at the desktop sees of the phone's services, drawn over the game in the world: the
// adverts and the purchase dialog. Made after the stand-ins and the world, and gone before either.
class Overlays {
public:
    Overlays(World& world, DeviceServices& devices, double videoSeconds = AdvertOverlay::DefaultVideoSeconds);
    Overlays(const Overlays&) = delete;
    Overlays& operator=(const Overlays&) = delete;

    AdvertOverlay& adverts() { return adverts_; }
    PurchaseDialog& purchases() { return purchases_; }

private:
    AdvertOverlay adverts_;
    PurchaseDialog purchases_;
};

} // namespace engine::device
