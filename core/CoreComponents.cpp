/*
 * Binds the names that scene and template data use to the component classes of the core. A class
 * whose fields or methods are reached by name also hands over its Declare function, as
 * CanvasSortLayer does for its two end coordinates; the rest are registered by name alone.
 */
#include "core/CoreComponents.h"

#include "core/AudioManager.h"
#include "core/AwardPanel.h"
#include "core/BeforeCanvas.h"
#include "core/Boom.h"
#include "core/CanvasSortLayer.h"
#include "core/Check.h"
#include "core/CloundLaunchAni.h"
#include "core/CoinUI.h"
#include "core/DiamondUI.h"
#include "core/EffectItem.h"
#include "core/FrameAnim.h"
#include "core/LoadingPanel.h"
#include "core/MenuMgr.h"
#include "core/PanelComponents.h"
#include "core/PlayerManager.h"
#include "core/SmallTools.h"
#include "core/TableComponents.h"
#include "engine/scene/ComponentRegistry.h"

namespace zereziv {

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    // The string is the key in the data, so it must stay the same when a class is renamed.
    registry.Register<Check>("Check");
    registry.Register<PlayerManager>("PlayerManager", &PlayerManager::Declare);
    registry.Register<LoadingPanel>("LoadingPanel");
    registry.Register<FrameAnim>("FrameAnim", &FrameAnim::Declare);
    registry.Register<CanvasSortLayer>("CanvasSortLayer", &CanvasSortLayer::Declare);
    registry.Register<CloundLaunchAni>("CloundLaunchAni", &CloundLaunchAni::Declare);
    registry.Register<BeforeCanvas>("BeforeCanvas", &BeforeCanvas::Declare);
    registry.Register<SmallTools>("SmallTools");
    registry.Register<AudioManager>("AudioManager", &AudioManager::Declare);
    registry.Register<MenuMgr>("MenuMgr", &MenuMgr::Declare);
    registry.Register<AwardPanel>("AwardPanel");
    registry.Register<Boom>("Boom", &Boom::Declare);
    registry.Register<EffectItem>("EffectItem", &EffectItem::Declare);
    registry.Register<DiamondUI>("DiamondUI");
    // CoinUI finds its Text component itself in Awake, so nothing has to be declared for it.
    registry.Register<CoinUI>("CoinUI");
    RegisterPanelComponents(registry);
    RegisterTableComponents(registry);
}

} // namespace zereziv
