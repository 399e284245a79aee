#pragma once

#include "core/Listeners.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BigEquipTypeID.h"

#include <cstdint>
#include <memory>

namespace engine {
class SpriteRenderer;
}

namespace zereziv {

class BodyItem;
class EventManager;

// Tints one tintable doll layer (fringe, back hair, clothes) through its white overlay (first child) and
// draws its line overlay (second child). The main doll's controllers follow the colour event; a copy's
// controllers (isClone) are reached only by direct calls.
class BodyColorCtr : public engine::MonoBehaviour {
public:
    // Overlay orders of a coat whose record gives no base.
    static constexpr int CoatWhiteOrder = 500;
    static constexpr int CoatLineOrder = 501;

    static void Declare(engine::ComponentType<BodyColorCtr>& type);

    engine::Ref<BodyItem> bodyItem;
    engine::Ref<engine::SpriteRenderer> mySprite;
    engine::Ref<engine::SpriteRenderer> line;
    engine::Ref<engine::SpriteRenderer> white;
    // The last tint parsed.
    engine::Color changeColor;
    bool isClone = false;

    void Awake() override;
    void OnDestroy() override;

    // Applies tint code colorID to this layer when the call is meant for it (clone matching isClone, the
    // layer's record of that category): 18 takes the hair overlays off, 19 turns a coat into the transparent
    // item, any other code tints.
    void ChangeColor(BigEquipTypeID bigEquipTypeID, std::int16_t colorID, bool clone);

private:
    // The colour events subscribed to (the main doll's only); the managers may be dropped and made anew
    // meanwhile.
    Listeners listeners_;
};

} // namespace zereziv
