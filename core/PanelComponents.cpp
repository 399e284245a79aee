/*
 * Makes the two panel buttons known to the component registry by name; the opening button also
 * exposes panelType, while the closing one has no field to set.
 */
#include "core/PanelComponents.h"

#include "core/PanelBackButton.h"
#include "core/PanelButtonBase.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterPanelComponents(engine::ComponentRegistry& registry) {
    registry.Register<PanelButtonBase>("PanelButtonBase", [](engine::ComponentType<PanelButtonBase>& type) {
        type.Field("panelType", &PanelButtonBase::panelType);
    });
    registry.Register<PanelBackButton>("PanelBackButton");
}

} // namespace zereziv
