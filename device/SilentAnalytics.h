#pragma once

#include "device/Journal.h"

#include <string>
#include <vector>

namespace engine::device {

// An analytics service whose calls have no effect: it only journals the event's name and the
// details the caller gives (a once-or-more flag, a label, a value), so tests can see them.
class SilentAnalytics {
public:
    SilentAnalytics(Journal& journal, std::string sink) : journal_(journal), sink_(std::move(sink)) {}

    void Event(const std::string& name, std::vector<std::string> details = {});

private:
    Journal& journal_;
    std::string sink_;
};

} // namespace engine::device
