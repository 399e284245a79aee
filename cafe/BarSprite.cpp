/*
 * Turns a picture name from a table row into a resource path and loads the sprite from the current
 * world's resources. A failed load is logged and returned as null, so callers can assign the
 * result directly.
 */
#include "cafe/BarSprite.h"

#include "engine/core/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/UiAssets.h"

namespace zereziv::cafe {

std::string BarPicturePath(const std::string& picture) {
    return "SoureImage/bar/" + picture;
}

std::shared_ptr<engine::Sprite> LoadBarSprite(const std::string& path) {
    auto sprite = engine::UiAssets::LoadSprite(engine::World::Current().resources(), path);
    if (!sprite) {
        engine::Debug::LogWarning("Cafe: no sprite \"" + path + "\"");
    }
    return sprite;
}

} // namespace zereziv::cafe
