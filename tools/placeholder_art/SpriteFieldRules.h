#pragma once

#include <string_view>

namespace zereziv::tools {

// The component fields of scene and template files whose values are picture paths: a path, or an
// array of paths. A component type with a new picture field adds its row here.
class SpriteFieldRules {
public:
    static bool HoldsPictures(std::string_view componentType, std::string_view field);
};

} // namespace zereziv::tools
