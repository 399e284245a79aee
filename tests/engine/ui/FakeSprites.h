#pragma once

#include "engine/ui/SpriteInfo.h"
#include "engine/ui/UiAssets.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

// Stands in for the drawing layer's sprites: opaque handles with a description each, loaded by name.
class FakeSprites {
public:
    FakeSprites() {
        engine::UiAssets::BindSprites(
            [this](engine::Resources&, const std::string& path) { return Load(path); },
            [this](const engine::Sprite& sprite) { return infos_.at(&sprite); });
    }
    ~FakeSprites() { engine::UiAssets::BindSprites({}, {}); }
    FakeSprites(const FakeSprites&) = delete;
    FakeSprites& operator=(const FakeSprites&) = delete;

    std::shared_ptr<engine::Sprite> Add(const engine::SpriteInfo& info) {
        auto storage = std::make_shared<int>(0);
        // The handle never reaches a real sprite: it only has to be a distinct address.
        std::shared_ptr<engine::Sprite> sprite(
            storage, static_cast<engine::Sprite*>(static_cast<void*>(storage.get())));
        infos_[sprite.get()] = info;
        byName_[info.name] = sprite;
        return sprite;
    }
    std::shared_ptr<engine::Sprite> Load(const std::string& name) const {
        auto it = byName_.find(name);
        return it != byName_.end() ? it->second : nullptr;
    }

private:
    std::map<const engine::Sprite*, engine::SpriteInfo> infos_;
    std::map<std::string, std::shared_ptr<engine::Sprite>> byName_;
};
