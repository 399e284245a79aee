#include "features/HubComponents.h"

#include "core/CoinUI.h"
#include "core/DiamondUI.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/StartPanel.h"

namespace zereziv {

void RegisterHubComponents(engine::ComponentRegistry& registry) {
    registry.Register<StartPanel>("StartPanel");
    registry.Register<DiamondUI>("DiamondUI");
    registry.Register<CoinUI>("CoinUI");
}

} // namespace zereziv
