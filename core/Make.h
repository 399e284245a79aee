#pragma once

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
class Template;
class Transform;
} // namespace engine

namespace zereziv {

// The template at a resource path. A missing template is an error, unless it belongs to a feature not
// built yet, which one info line names instead.
std::shared_ptr<engine::Template> LoadTemplate(std::string_view path);

// A copy of the template at path under parent (a root of the active scene without one), its hooks run;
// nullptr when the template is missing, said as LoadTemplate says it.
engine::GameObject* Make(std::string_view path, engine::Transform* parent);

} // namespace zereziv
