/*
 * Exposes one method by name to the component registry; calling it loads the scene "Start".
 */
#include "core/MenuMgr.h"

#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/World.h"

namespace zereziv {

void MenuMgr::Declare(engine::ComponentType<MenuMgr>& type) {
    type.Method("ToDress", &MenuMgr::ToDress);
}

void MenuMgr::ToDress() {
    world().LoadScene("Start");
}

} // namespace zereziv
