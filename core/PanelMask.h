#pragma once

#include "engine/scene/Object.h"

#include <map>
#include <string>

namespace engine {
class Component;
class Image;
} // namespace engine

namespace zereziv {

// The dimming mask behind a panel: the image of the child "mask" of the panel's parent, shared by the
// panels under that parent and cached per panel by the parent's name.
class PanelMask {
public:
    using Cache = std::map<std::string, engine::Ref<engine::Image>>;

    PanelMask() = delete;

    // The mask image, found once; nullptr (one error line naming the panel) without a parent or a mask.
    static engine::Image* Find(const engine::Component& panel, Cache& cache, const std::string& panelName);
    // Disables the cached mask image of the panel's parent, if any.
    static void Hide(const engine::Component& panel, const Cache& cache);
};

} // namespace zereziv
