#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace engine {

class GameObject;
class Template;
class Transform;

// Makes a deep copy of a template named "<template name>(Clone)", as the last child of parent or as a root
// of the active scene, keeping the template's local transform. Its hooks run inside the call.
// nullptr (with an error line) when the template is empty.
GameObject* Instantiate(const Template* source, Transform* parent = nullptr);
// The same, placed at a world pose.
GameObject* Instantiate(const Template* source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// The template at a resource path; nullptr with one error line when there is none (a file that exists but
// cannot be read has given its own error line).
GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
// A deep copy of a live object; references into the copied tree point at the copies.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// The description of a live object and its subtree, in the template file format.
nlohmann::json DescribeObject(const GameObject& root);

} // namespace engine
