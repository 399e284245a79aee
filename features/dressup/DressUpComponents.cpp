/*
 * Registers the dress-up components under the string names by which the registry knows them. Where
 * a type has a Declare function, it is passed along to describe the fields that can be set from
 * outside.
 */
#include "features/dressup/DressUpComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/dressup/BodySmallItem.h"
#include "features/dressup/ButtonSpriteChange.h"
#include "features/dressup/ClearPanel.h"
#include "features/dressup/ColorManager.h"
#include "features/dressup/EquipBase.h"
#include "features/dressup/MainDressPanel.h"
#include "features/dressup/ScrollItem.h"
#include "features/dressup/SelectButton.h"

namespace zereziv {

void RegisterDressUpComponents(engine::ComponentRegistry& registry) {
    registry.Register<MainDressPanel>("MainDressPanel", &MainDressPanel::Declare);
    registry.Register<EquipBase>("EquipBase", &EquipBase::Declare);
    registry.Register<ScrollItem>("ScrollItem", &ScrollItem::Declare);
    registry.Register<SelectButton>("SelectButton", &SelectButton::Declare);
    registry.Register<ButtonSpriteChange>("ButtonSpriteChange", &ButtonSpriteChange::Declare);
    registry.Register<BodySmallItem>("BodySmallItem", &BodySmallItem::Declare);
    // This type and the next declare no fields, so a name is enough; giving either one a field
    // means adding a Declare and passing it here.
    registry.Register<ColorManager>("ColorManager");
    registry.Register<ClearPanel>("ClearPanel");
}

} // namespace zereziv
