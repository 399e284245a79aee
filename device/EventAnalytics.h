/*
 * Abstract interface for reporting events and user properties under an app id, so callers do not
 * depend on an implementation.
 */
#pragma once

#include "device/JavaValue.h"

#include <string>

namespace engine::device {

// The event-analytics service.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    virtual void Track(const std::string& event, const std::string& appId) = 0;
    virtual void SetUserProperties(const std::string& appId, const JavaMapEntries& properties) = 0;
};

} // namespace engine::device
