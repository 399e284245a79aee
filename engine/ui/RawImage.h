#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture drawn in its rectangle (a camera capture, a downloaded picture).
class RawImage : public Graphic {
public:
    std::optional<UiDrawItem::Kind> drawnAs() const override { return UiDrawItem::Kind::RawImage; }
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    // The size delta becomes the texture's size in pixels.
    void SetNativeSize() override;
};

} // namespace engine
