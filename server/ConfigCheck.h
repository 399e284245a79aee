#pragma once

#include "server/Config.h"
#include "server/Content.h"

namespace zereziv::server {

// The checks that need both the tuning and the tables: every id the tuning names exists, a new cafe can
// seat customers and afford what the cafe tutorial buys, and each like-reward row has its places.
class ConfigCheck {
public:
    // Throws StartupError naming the setting and the rule it breaks.
    static void Against(const Config& config, const Content& content);

    // The cafe tutorial buys the first facility of the eighth market group and then the fourth food.
    static constexpr std::size_t kTutorialGroup = 7;
    static constexpr std::size_t kTutorialFood = 3;
};

} // namespace zereziv::server
