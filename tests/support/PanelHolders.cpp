/*
 * Builds a small node tree for panels: one root, two canvases under it, and a mask with a disabled
 * image under each canvas.
 */
#include "tests/support/PanelHolders.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace zereziv::testing {

void MakePanelHolders(engine::World& world) {
    auto& root = world.CreateObject("ZezevodOvivObject");
    for (const char* name : {"DefaultCanvas", "Before"}) {
        auto& canvas = world.CreateObject(name, std::make_unique<engine::RectTransform>());
        canvas.transform().SetParent(&root.transform(), false);
        auto& mask = world.CreateObject("mask", std::make_unique<engine::RectTransform>());
        mask.transform().SetParent(&canvas.transform(), false);
        // Only the Image is switched off; the mask object itself is not deactivated here.
        mask.AddComponent<engine::Image>().SetEnabled(false);
    }
}

} // namespace zereziv::testing
