/*
 * Builds the one error line that RequiredChild logs when a lookup under an owner's object finds
 * nothing usable.
 */
#include "core/RequiredChild.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/scene/ComponentRegistry.h"

#include <string>

namespace zereziv {

void ReportMissingChild(const engine::Component& owner, std::string_view path, bool wrongKind) {
    const auto* type = engine::ComponentRegistry::Global().Of(owner);
    // A component type with no registry entry is still named, by its C++ type name.
    const std::string typeName = type != nullptr ? type->name : engine::FullTypeName(typeid(owner));
    engine::Debug::LogError(typeName + " on \"" + owner.gameObject().name() + "\" has no \"" +
                            std::string(path) + "\"" + (wrongKind ? " of the expected kind" : ""));
}

} // namespace zereziv
