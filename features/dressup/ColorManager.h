#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BigEquipTypeID.h"

namespace zereziv {

// Shows the hair palette for the hair tabs of the dress-up screen and hides it for the others.
class ColorManager : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ColorManager> _instance;

    void Awake() override;

    void SetSprite(BigEquipTypeID bigEquipTypeID);
};

} // namespace zereziv
