#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <cstddef>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace zereziv {

class BodyItem;

// Takes the added layers off a doll: on the main doll it also puts the default hair back and resets the
// colours; on a copy it only removes the added layers. It sits on the clear confirmation's confirm button.
class ClearZereziv : public engine::MonoBehaviour {
public:
    // The permanent layers every doll keeps: "backHair", "clothes", "face", "FrontHair".
    static constexpr std::size_t PermanentLayers = 4;

    static inline engine::Ref<ClearZereziv> _instance;

    static void Declare(engine::ComponentType<ClearZereziv>& type);

    // The main doll's hair and clothes layers with their sprite renderers.
    engine::Ref<BodyItem> FrontHairItem;
    engine::Ref<engine::SpriteRenderer> FrontHairItemsr;
    engine::Ref<BodyItem> backHairItem;
    engine::Ref<engine::SpriteRenderer> backHairItemsr;
    engine::Ref<BodyItem> clothesItem;
    engine::Ref<engine::SpriteRenderer> clothesItemsr;
    int maxEnum = 0;

    void Awake() override;
    void Start() override;

    // The confirm button's click: clears the main doll, coat included.
    void Clear();
    // Default hair without tint, then the coat made transparent (clearBody) or the hair given the palette's
    // last colour; the layers added under targetParent go.
    void OnClickClear(engine::Transform& targetParent, bool clearBody);
    // Removes the layers added under a doll copy; its permanent layers stay as they are.
    static void CloneClear(engine::Transform& targetParent);

private:
    // Puts table item id on a hair layer; one line and no change when the table lacks it.
    static void PutDefault(const engine::Ref<BodyItem>& layer,
                           const engine::Ref<engine::SpriteRenderer>& renderer, int id);
    static void DestroyAddedLayers(engine::Transform& targetParent);
};

} // namespace zereziv
