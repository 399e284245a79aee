#pragma once

#include "merge/core/EventTypeId.h"

#include <map>
#include <string>

namespace zereziv {

// The merge game's analytics sink. The game reports its events here; no analytics service takes them,
// so every report ends here.
class UMengEvents {
public:
    UMengEvents() = delete;

    static void Events(EventTypeId id);
    static void Events(EventTypeId id, const std::string& label);
    static void Events(EventTypeId id, const std::map<std::string, std::string>& attributes);
    static void Events(EventTypeId id, const std::map<std::string, std::string>& attributes, int value);
};

} // namespace zereziv
