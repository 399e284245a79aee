/*
 * Puts the event's name before its details and journals them as one entry.
 */
#include "device/SilentAnalytics.h"

namespace engine::device {

void SilentAnalytics::Event(const std::string& name, std::vector<std::string> details) {
    details.insert(details.begin(), name);
    journal_.Record(sink_, "Event", std::move(details));
}

} // namespace engine::device
