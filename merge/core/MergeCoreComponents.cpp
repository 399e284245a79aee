/*
 * Binds the component classes of the merge scene to string names in the engine's registry, handing
 * over a Declare function for some of them.
 */
#include "merge/core/MergeCoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "merge/core/AudioCtr.h"
#include "merge/core/Guide.h"
#include "merge/core/CollectCoin.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_Ball.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_Item.h"
#include "merge/core/Qam_ItemManger.h"
#include "merge/core/Qam_MainPanel.h"
#include "merge/core/Qam_MainPanelCtr.h"
#include "merge/core/UnbuiltPanel.h"

namespace zereziv {

void RegisterMergeCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<AudioCtr>("AudioCtr");
    registry.Register<CollectCoin>("CollectCoin");
    registry.Register<Qam_FrontCanvas>("Qam_FrontCanvas");
    // The second argument is a function that describes the type to the registry;
    // Qam_Ball::Declare, for one, names two fields there.
    registry.Register<Qam_GameManager>("Qam_GameManager", &Qam_GameManager::Declare);
    registry.Register<Qam_MainPanel>("Qam_MainPanel");
    registry.Register<Qam_MainPanelCtr>("Qam_MainPanelCtr");
    // The string is the registered name, apart from the C++ one: this one carries the namespace
    // prefix, while UnbuiltPanel of the same namespace goes without.
    registry.Register<Qam_Cat::Guide>("Qam_Cat.Guide");
    registry.Register<Qam_ItemManger>("Qam_ItemManger", &Qam_ItemManger::Declare);
    registry.Register<Qam_Item>("Qam_Item", &Qam_Item::Declare);
    registry.Register<Qam_Ball>("Qam_Ball", &Qam_Ball::Declare);
    registry.Register<Qam_Cat::UnbuiltPanel>("UnbuiltPanel", &Qam_Cat::UnbuiltPanel::Declare);
}

} // namespace zereziv
