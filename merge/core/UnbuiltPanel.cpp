/*
 * Opens and closes like any StandardPanel, but on entering reports through NotBuiltYet which owner
 * its contents belong to. The Owners table decides what counts as unbuilt, both for the check at
 * creation and for the report. panelType therefore has to be set before OnPanelCreated runs.
 */
#include "merge/core/UnbuiltPanel.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv::Qam_Cat {
namespace {

// The search takes the first match, so a second row for a panel would have no effect. Owners may
// repeat: AirDrop and HighAir both lead to AirDrops.
constexpr struct {
    Qam_PanelType panel;
    Unbuilt owner;
} Owners[] = {
    {Qam_PanelType::Store, Unbuilt::MergeShop},
    {Qam_PanelType::GM, Unbuilt::MergeDebugPanel},
    {Qam_PanelType::NewCubeRaward, Unbuilt::NewBallReward},
    {Qam_PanelType::LvUp, Unbuilt::LevelUpReward},
    {Qam_PanelType::CompoundFreeUpLv, Unbuilt::FreeUpgrade},
    {Qam_PanelType::AirDrop, Unbuilt::AirDrops},
    {Qam_PanelType::SpeedDouble, Unbuilt::SpeedUp},
    {Qam_PanelType::Signin, Unbuilt::MergeSignIn},
    {Qam_PanelType::Turn, Unbuilt::LuckyWheel},
    {Qam_PanelType::TimeProp, Unbuilt::TimedProps},
    {Qam_PanelType::Task, Unbuilt::MergeTasks},
    {Qam_PanelType::Set, Unbuilt::MergeSettings},
    {Qam_PanelType::Skin, Unbuilt::BallSkins},
    {Qam_PanelType::FreeCoin, Unbuilt::FreeCoins},
    {Qam_PanelType::HighAir, Unbuilt::AirDrops},
    {Qam_PanelType::Energy, Unbuilt::EnergyPanel},
    {Qam_PanelType::Offline, Unbuilt::OfflineEarnings},
};

} // namespace

void UnbuiltPanel::Declare(engine::ComponentType<UnbuiltPanel>& type) {
    // The names are registered as strings, so renaming a member in C++ leaves its registered name
    // unchanged.
    type.Field("panelType", &UnbuiltPanel::panelType).Method("CloseButton", &UnbuiltPanel::CloseButton);
}

std::optional<Unbuilt> UnbuiltPanel::Owner(Qam_PanelType type) {
    for (const auto& entry : Owners) {
        if (entry.panel == type) {
            return entry.owner;
        }
    }
    return std::nullopt;
}

void UnbuiltPanel::OnPanelCreated() {
    if (!Owner(panelType)) {
        engine::Debug::LogError("UnbuiltPanel: " + engine::EnumToString(panelType) +
                                " is built, or no panel");
    }
    // Runs even after the error, because the enter and exit handlers need sq.
    OnInitSqAni();
}

void UnbuiltPanel::ON_OnPanelEnterFromPre() {
    if (const auto owner = Owner(panelType)) {
        NotBuiltYet(*owner, "showing the " + engine::EnumToString(panelType) + " panel's contents");
    }
    // Outside the condition, so a panel without an owner still gets its tween and mask.
    StandardPanel::ON_OnPanelEnterFromPre();
}

} // namespace zereziv::Qam_Cat
