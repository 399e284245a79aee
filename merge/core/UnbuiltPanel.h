#pragma once

#include "core/Unbuilt.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "merge/core/StandardPanel.h"

#include <optional>

namespace zereziv::Qam_Cat {

// A merge panel whose feature is not built yet: it registers under its type, opens and closes with the
// standard tween, and says once that its contents are not built.
class UnbuiltPanel final : public StandardPanel {
public:
    static void Declare(engine::ComponentType<UnbuiltPanel>& type);
    // The feature that builds the panel of a type.
    static std::optional<Unbuilt> Owner(Qam_PanelType type);

    Qam_PanelType panelType = Qam_PanelType::Exit;

    Qam_PanelType MyType() const override { return panelType; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
};

} // namespace zereziv::Qam_Cat
