#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"
#include "engine/ui/SpriteInfo.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Sprite;

// A sprite placed in the world by its object's transform, sorted with camera canvases by sorting order.
class SpriteRenderer : public Behaviour, public InstanceList<SpriteRenderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Stored in 16 bits: values beyond [-32768, 32767] are clamped.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(const int& order);

    std::optional<SpriteInfo> spriteInfo() const;
    // The sprite's quad in world space (bottom-left, top-left, top-right, bottom-right, before flipping);
    // none without a described sprite.
    std::optional<std::array<Vector3, 4>> GetWorldCorners() const;

private:
    std::int16_t sortingOrder_ = 0;
};

} // namespace engine
