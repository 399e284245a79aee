/*
 * Loads the merge game's templates and sprites from the engine's resources and reports what is
 * missing. KeepAllSprites fills SpriteAssets from a folder, and Sprite looks names up in that map
 * without loading anything, so a folder has to be kept before its sprites can be asked for by
 * name.
 */
#include "merge/core/Qam_AssetManager.h"

#include "core/Make.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <string>

namespace zereziv {

std::shared_ptr<engine::Template> Qam_AssetManager::LoadTemplate(std::string_view path) const {
    return zereziv::LoadTemplate("Prefabs/" + std::string(path));
}

std::vector<std::shared_ptr<engine::Sprite>> Qam_AssetManager::LoadAllSprite(std::string_view path) const {
    return engine::World::Current().resources().LoadAll<engine::Sprite>(path);
}

std::shared_ptr<engine::Sprite> Qam_AssetManager::LoadSprite(std::string_view path) const {
    auto sprite = engine::World::Current().resources().Load<engine::Sprite>(path);
    if (!sprite) {
        engine::Debug::LogError("Qam_AssetManager: no sprite \"" + std::string(path) + "\"");
    }
    return sprite;
}

void Qam_AssetManager::KeepAllSprites(std::string_view path) {
    for (auto& sprite : LoadAllSprite(path)) {
        // The name is copied out first because the pointer is moved into the map on success. When
        // the name is taken, try_emplace leaves the existing entry as it is.
        const std::string name = sprite->name();
        if (!SpriteAssets.try_emplace(name, std::move(sprite)).second) {
            engine::Debug::LogWarning("Qam_AssetManager: two sprites named \"" + name + "\" under \"" +
                                      std::string(path) + "\"; the first is kept");
        }
    }
}

std::shared_ptr<engine::Sprite> Qam_AssetManager::Sprite(const std::string& name) const {
    const auto found = SpriteAssets.find(name);
    if (found == SpriteAssets.end()) {
        engine::Debug::LogError("Qam_AssetManager: no sprite named \"" + name + "\"");
        return nullptr;
    }
    return found->second;
}

} // namespace zereziv
