#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiMaterial.h"

#include <memory>
#include <optional>

namespace engine {

class Canvas;
class RectTransform;

// Something a canvas draws: a colour, a material, and whether the pointer can hit it. A disabled graphic is
// neither drawn nor hit; the ray-cast flag only decides hits.
class Graphic : public MonoBehaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The assigned material, or the shared default one.
    const std::shared_ptr<UiMaterial>& material() const;
    // nullptr goes back to the default material.
    void SetMaterial(std::shared_ptr<UiMaterial> material) { material_ = std::move(material); }
    bool hasAssignedMaterial() const { return material_ != nullptr; }
    // The material as data files see it: none while the default is in use.
    std::shared_ptr<UiMaterial> assignedMaterial() const { return material_; }
    void SetAssignedMaterial(const std::shared_ptr<UiMaterial>& material) { material_ = material; }

    // The alpha a cross-fade leaves on the drawn result (a toggle's check mark); it multiplies the colour's.
    float rendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float alpha) { rendererAlpha_ = alpha; }

    // nullptr when the object has a plain transform.
    RectTransform* rectTransform() const;
    // How the canvas draws it; none for a graphic it does not draw.
    virtual std::optional<UiDrawItem::Kind> drawnAs() const { return std::nullopt; }
    Canvas* canvas() const;

    // Sizes the rectangle to the graphic's own content, when it has one.
    virtual void SetNativeSize() {}

private:
    std::shared_ptr<UiMaterial> material_;
    float rendererAlpha_ = 1.0f;
    // The cast is asked for every drawn graphic every frame; kept for the transform it was made for.
    mutable const Transform* castFor_ = nullptr;
    mutable RectTransform* rectTransform_ = nullptr;
};

} // namespace engine
