#pragma once

namespace engine {

// The declaration list of a component type, for headers that only name it in a Declare function; the
// file that defines Declare includes engine/scene/ComponentRegistry.h.
template <class T> class ComponentType;
class ComponentRegistry;

} // namespace engine
