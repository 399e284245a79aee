/*
 * Resolves what a graphic draws with and where it sits: the material falls back to a shared
 * default, and the rectangle comes from a cached cast of the object's transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::shared_ptr<UiMaterial>& Graphic::material() const {
    return material_ != nullptr ? material_ : UiMaterial::Default();
}

RectTransform* Graphic::rectTransform() const {
    Transform* own = &transform();
    // A failed cast is cached as nullptr too.
    if (castFor_ != own) {
        rectTransform_ = dynamic_cast<RectTransform*>(own);
        castFor_ = own;
    }
    return rectTransform_;
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

} // namespace engine
