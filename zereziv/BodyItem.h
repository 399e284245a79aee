#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BodyJsonObject.h"

#include <memory>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace zereziv {

// One picture layer of a doll and the outfit record it shows. On the main doll the record is the shared
// table row, so a tint written into it reaches the row; on a copy it is the record of the outfit shown.
class BodyItem : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentType<BodyItem>& type);

    engine::Ref<engine::SpriteRenderer> image;
    std::shared_ptr<BodyJsonObject> myJsonObject;

    // The layer's sprite renderer, looked up on the object on first use.
    engine::SpriteRenderer* Image();

    // Shows sprite and draws the layer at its record's order.
    void ChangeMyImageSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void SetColor(const engine::Color& color);

    // The record as scene data writes it: a value, read into a record of the layer's own.
    BodyJsonObject MyJsonObjectValue() const;
    void SetMyJsonObjectValue(const BodyJsonObject& value);
};

} // namespace zereziv
