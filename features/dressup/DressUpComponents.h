#pragma once

namespace engine {
class ComponentRegistry;
}

namespace zereziv {

// The dress-up screen's components: the screen, its tabs, pages, cells, slide button, palette switch and
// clear confirmation.
void RegisterDressUpComponents(engine::ComponentRegistry& registry);

} // namespace zereziv
