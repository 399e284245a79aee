/*
 * Registers the account panel and the lost-connection dialog under their type names; only Login
 * passes a Declare function.
 */
#include "net/LoginComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "net/Login.h"
#include "net/LostPanel.h"

namespace zereziv {

void RegisterLoginComponents(engine::ComponentRegistry& registry) {
    registry.Register<Login>("Login", &Login::Declare);
    registry.Register<LostPanel>("LostPanel");
}

} // namespace zereziv
