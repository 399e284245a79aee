/*
 * Writes each analytics call to the journal as one record, with user properties flattened to
 * "key=value" texts.
 */
#include "device/LocalEventAnalytics.h"

namespace engine::device {

void LocalEventAnalytics::Track(const std::string& event, const std::string& appId) {
    journal_.Record(Sink, "Track", {event, appId});
}

void LocalEventAnalytics::SetUserProperties(const std::string& appId, const JavaMapEntries& properties) {
    std::vector<std::string> arguments{appId};
    // Follows the application id, in the entries' order; an empty list leaves the id alone.
    for (const auto& [key, value] : properties) {
        arguments.push_back(key + "=" + value);
    }
    journal_.Record(Sink, "SetUserProperties", std::move(arguments));
}

} // namespace engine::device
