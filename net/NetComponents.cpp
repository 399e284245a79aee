/*
 * Registers three networking component types under their class names; HttpManager also hands over
 * its Declare function, the other two only their names.
 */
#include "net/NetComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "net/CloudMsg.h"
#include "net/HttpManager.h"
#include "net/SDKController.h"

namespace zereziv {

void RegisterNetComponents(engine::ComponentRegistry& registry) {
    registry.Register<HttpManager>("HttpManager", &HttpManager::Declare);
    registry.Register<CloudMsg>("CloudMsg");
    registry.Register<SDKController>("SDKController");
}

} // namespace zereziv
