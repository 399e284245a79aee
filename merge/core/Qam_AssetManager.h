#pragma once

#include "core/SingleTon.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class Template;
} // namespace engine

namespace zereziv {

// The merge game's templates and sprites; the sprites of the scene are kept by name.
class Qam_AssetManager : public SingleTon<Qam_AssetManager> {
public:
    std::map<std::string, std::shared_ptr<engine::Sprite>> SpriteAssets;

    // The template at "Prefabs/" + path; nullptr with one error line when there is none.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view path) const;
    // Every sprite of the resource folder and its subfolders.
    std::vector<std::shared_ptr<engine::Sprite>> LoadAllSprite(std::string_view path) const;
    // The sprite at the path; nullptr with one error line when there is none.
    std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path) const;
    // Keeps every sprite of the folder under its own name; a second sprite of a name is a warning, and the
    // first is kept.
    void KeepAllSprites(std::string_view path);
    // The kept sprite of the name; nullptr with one error line when there is none.
    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const;
};

} // namespace zereziv
