#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"

#include <memory>

namespace engine {
class Sprite;
class Template;
} // namespace engine

namespace zereziv {

// The hair palette: one swatch per palette colour of the colour table; a click tints fringe and back hair.
class MyColor : public engine::MonoBehaviour {
public:
    static constexpr const char* SwatchTemplate = "Prefabs/ColorItem";
    // Seconds between the first frame and the building of the swatches.
    static constexpr float BuildDelay = 1.0f;

    static void Declare(engine::ComponentType<MyColor>& type);

    // The swatch template.
    std::shared_ptr<engine::Template> go;
    // The icon of the no-tint swatch.
    std::shared_ptr<engine::Sprite> sprite;

    void Start() override;

    // Builds the swatches under the palette, in colour table order.
    void CreateColorItem();
};

} // namespace zereziv
