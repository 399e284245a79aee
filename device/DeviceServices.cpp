/*
 * Builds the device services from one settings object. The journal, dispatcher and message sender
 * are shared by the services that need them, and four services are then registered with the
 * Android bridge. Deliver later drives the dispatcher and the notifications.
 */
#include "device/DeviceServices.h"

#include <stdexcept>
#include <utility>

namespace engine::device {
namespace {

// Only an empty file name selects the default catalogue; a named file that cannot be used does not
// fall back to it.
StoreCatalogue LoadCatalogue(const std::string& file) {
    if (file.empty()) {
        return StoreCatalogue::Default();
    }
    // A broken catalogue sells nothing: the store then fails to initialise, as a real one would.
    return StoreCatalogue::FromFile(file).value_or(StoreCatalogue());
}

// Runs while settings_ is being initialised, so a missing function throws before the services that
// depend on it are built. The two-text sink is optional and not tested.
DeviceSettings Checked(DeviceSettings settings) {
    if (!settings.realTime || !settings.wallClock || !settings.messages) {
        throw std::invalid_argument("DeviceServices needs real time, a wall clock and a message sink");
    }
    return settings;
}

} // namespace

// Members are initialised in their declaration order, not in the order of this list, so settings_
// and the shared members must stay declared before the services that take them.
DeviceServices::DeviceServices(DeviceSettings settings)
    : settings_(Checked(std::move(settings))), journal_(settings_.folders), dispatcher_(settings_.realTime),
      messages_(settings_.messages, settings_.twoTextMessages), android_(journal_, settings_.playerClass),
      adverts_(journal_, dispatcher_),
      store_(journal_, dispatcher_, messages_, settings_.folders, LoadCatalogue(settings_.catalogueFile)),
      publisher_(journal_, dispatcher_, messages_), eventAnalytics_(journal_),
      generalAnalytics_(journal_, GeneralAnalyticsSink), mergeAnalytics_(journal_, MergeAnalyticsSink),
      attribution_(journal_), social_(journal_, dispatcher_), shareSheet_(journal_, settings_.folders),
      tools_(shareSheet_, settings_.toolClass), notifications_(journal_, settings_.wallClock),
      browser_(journal_, settings_.useDesktopOpener, settings_.desktopOpener), mediaScanner_(journal_) {
    publisher_.Register(android_);
    tools_.Register(android_);
    miniGameCentre_.Register(android_);
    mediaScanner_.Register(android_);
}

void DeviceServices::Deliver() {
    dispatcher_.Deliver();
    notifications_.Poll();
}

} // namespace engine::device
