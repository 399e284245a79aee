/*
 * Pairs a text name with each component type and its Declare function, which lists the fields and
 * methods reachable by name. The strings must match the scene and template data, so renaming a
 * class should leave its string alone.
 */
#include "zereziv/DollComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "zereziv/BGCtr.h"
#include "zereziv/BodyColorCtr.h"
#include "zereziv/BodyItem.h"
#include "zereziv/ClearZereziv.h"
#include "zereziv/InitColor.h"
#include "zereziv/MyColor.h"

namespace zereziv {

void RegisterDollComponents(engine::ComponentRegistry& registry) {
    registry.Register<BodyItem>("BodyItem", &BodyItem::Declare);
    registry.Register<BodyColorCtr>("BodyColorCtr", &BodyColorCtr::Declare);
    registry.Register<BGCtr>("BGCtr", &BGCtr::Declare);
    registry.Register<MyColor>("MyColor", &MyColor::Declare);
    registry.Register<InitColor>("InitColor", &InitColor::Declare);
    registry.Register<ClearZereziv>("ClearZereziv", &ClearZereziv::Declare);
}

} // namespace zereziv
