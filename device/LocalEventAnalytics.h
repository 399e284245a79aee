#pragma once

#include "device/EventAnalytics.h"
#include "device/Journal.h"

namespace engine::device {

// Journals what it is told; there is nowhere to send it on the desktop.
class LocalEventAnalytics final : public EventAnalytics {
public:
    static constexpr const char* Sink = "event-analytics";

    explicit LocalEventAnalytics(Journal& journal) : journal_(journal) {}

    void Track(const std::string& event, const std::string& appId) override;
    void SetUserProperties(const std::string& appId, const JavaMapEntries& properties) override;

private:
    Journal& journal_;
};

} // namespace engine::device
