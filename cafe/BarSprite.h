#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace zereziv::cafe {

// The cafe's pictures: "SoureImage/bar/{0}" by a row's picture name.
std::string BarPicturePath(const std::string& picture);

// The sprite at a resource path; a missing one is one warning and an empty picture.
std::shared_ptr<engine::Sprite> LoadBarSprite(const std::string& path);

} // namespace zereziv::cafe
