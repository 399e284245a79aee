#include "merge/core/UMengEvents.h"

namespace zereziv {

void UMengEvents::Events(EventTypeId /*id*/) {}

void UMengEvents::Events(EventTypeId /*id*/, const std::string& /*label*/) {}

void UMengEvents::Events(EventTypeId /*id*/, const std::map<std::string, std::string>& /*attributes*/) {}

void UMengEvents::Events(EventTypeId /*id*/, const std::map<std::string, std::string>& /*attributes*/,
                         int /*value*/) {}

} // namespace zereziv
