/*
 * Turns a resource path into a scene object in two steps, loading the template and then copying
 * it. A failed load is reported once, inside the load step, and reaches the caller as null.
 */
#include "core/Make.h"

#include "core/Unbuilt.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <string>

namespace zereziv {

std::shared_ptr<engine::Template> LoadTemplate(std::string_view path) {
    auto source = engine::World::Current().resources().Load<engine::Template>(path);
    if (!source) {
        if (const auto owner = UnbuiltOwnerOfTemplate(path)) {
            NotBuiltYet(*owner, "making \"" + std::string(path) + "\"");
        } else {
            engine::Debug::LogError("Make: no template \"" + std::string(path) + "\"");
        }
    }
    return source;
}

engine::GameObject* Make(std::string_view path, engine::Transform* parent) {
    const auto source = LoadTemplate(path);
    // A null source skips the copy without another log line. The local shared pointer keeps the
    // template alive while it is copied.
    return source ? engine::Instantiate(source.get(), parent) : nullptr;
}

} // namespace zereziv
