/*
 * Ties a sprite renderer to the outfit record whose picture it shows. The drawing methods reach
 * the renderer through Image, which caches it, and the record supplies the sorting order. Assign
 * the record before calling ChangeMyImageSprite, or the layer is drawn at the former record's
 * order.
 */
#include "zereziv/BodyItem.h"

#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

#include <string>

namespace zereziv {

void BodyItem::Declare(engine::ComponentType<BodyItem>& type) {
    type.Field("image", &BodyItem::image)
        .Property<BodyJsonObject>("myJsonObject", &BodyItem::MyJsonObjectValue,
                                  &BodyItem::SetMyJsonObjectValue);
}

engine::SpriteRenderer* BodyItem::Image() {
    // A failed lookup is not remembered: the next call tries again.
    if (image == nullptr) {
        image = GetComponent<engine::SpriteRenderer>();
    }
    return image.Get();
}

void BodyItem::ChangeMyImageSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::SpriteRenderer* renderer = Image();
    if (renderer == nullptr) {
        engine::Debug::LogWarning("BodyItem: layer \"" + name() + "\" has no sprite renderer");
        return;
    }
    renderer->sprite = sprite;
    // Without a record the sprite still changes and the sorting order stays.
    if (myJsonObject) {
        renderer->SetSortingOrder(myJsonObject->layerIndex01);
    }
}

void BodyItem::SetColor(const engine::Color& color) {
    if (engine::SpriteRenderer* renderer = Image()) {
        renderer->color = color;
    }
}

BodyJsonObject BodyItem::MyJsonObjectValue() const {
    return myJsonObject ? *myJsonObject : BodyJsonObject{};
}

void BodyItem::SetMyJsonObjectValue(const BodyJsonObject& value) {
    // A fresh record keeps scene values from being written into a shared table row.
    myJsonObject = std::make_shared<BodyJsonObject>(value);
}

} // namespace zereziv
