#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::shared_ptr<UiMaterial>& Graphic::material() const {
    return material_ != nullptr ? material_ : UiMaterial::Default();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

} // namespace engine
