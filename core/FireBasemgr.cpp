/*
 * Drops every reported event, yet still answers whether one should count, using stored preferences
 * for the once-only kind.
 */
#include "core/FireBasemgr.h"

#include "engine/io/prefs/PlayerPrefs.h"

namespace zereziv {

void FireBasemgr::FirebaseEvnet(const std::string& /*EventName*/) {}

void FireBasemgr::FirebaseEvnet(const std::string& /*EventName*/, FireBaseEventType /*fireBaseEventType*/) {}

bool FireBasemgr::CheckEventType(const std::string& CustomEventType, FireBaseEventType fireBaseEventType) {
    if (fireBaseEventType == FireBaseEventType::More) {
        return true;
    }
    // Asking has a side effect: each question moves the stored mark on, so three calls for a new
    // name answer true, true, false.
    if (!engine::PlayerPrefs::HasKey(CustomEventType)) {
        engine::PlayerPrefs::SetString(CustomEventType, "0");
        return true;
    }
    if (engine::PlayerPrefs::GetString(CustomEventType) == "0") {
        engine::PlayerPrefs::SetString(CustomEventType, "1");
        return true;
    }
    return false;
}

} // namespace zereziv
