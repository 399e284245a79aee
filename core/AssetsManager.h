#pragma once

#include "core/SingleTon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <memory>
#include <string>

namespace engine {
class Font;
class Sprite;
class Template;
class Transform;
} // namespace engine

namespace zereziv {

// The resource paths of the item pictures, and the grid cells of catalogue rows: which rows get a cell,
// where it goes, its record, thumbnail and marks, and whether it is locked. The room cells' own behaviour is
// not built yet: that step is skipped, and the first one says so in the log.
class AssetsManager : public SingleTon<AssetsManager> {
public:
    static constexpr const char* OutfitCellTemplate = "Prefabs/SmallEquipItem";
    static constexpr const char* RoomCellTemplate = "Prefabs/RoomSmallEquipItem";
    static constexpr const char* SuitCellTemplate = "Prefabs/SuitItem";
    // An outfit cell is named after its item, "Cell" + id, so that a script can tap it.
    static constexpr const char* OutfitCellPrefix = "Cell";
    // The cat skins, one picture per merge ball level, named by the level.
    static constexpr const char* CatSkinFolder = "UI/Source/skin/";
    // Under an outfit grid: the list of free items and the list of the others.
    static constexpr const char* FreeList = "Scroll View/Viewport/Content";
    static constexpr const char* LockedList = "Scroll View2/Viewport/Content";

    // The picture paths, built from the item ids.
    static std::string GridPath(const BodyJsonObject& json);
    static std::string GridPath(const RoomJsonObject& json);
    static std::string BodyPath(const BodyJsonObject& json);
    static std::string BodyPath(const RoomJsonObject& json);
    static std::string LinePath(const BodyJsonObject& json);
    static std::string WhitePath(const BodyJsonObject& json);
    static std::string SuitGridPath(const SuitJsonObject& json);

    // The sprite at path; null when there is none.
    std::shared_ptr<engine::Sprite> GetImage(const std::string& path);
    // The template at path, for the caller to instantiate; null when there is none.
    std::shared_ptr<engine::Template> GetTemplate(const std::string& path);
    // The font "Font/" + name; null when there is none.
    std::shared_ptr<engine::Font> GetFontByName(const std::string& name);

    std::shared_ptr<engine::Sprite> GetGridSprite(const BodyJsonObject& json);
    std::shared_ptr<engine::Sprite> GetGridSprite(const RoomJsonObject& json);
    std::shared_ptr<engine::Sprite> GetBodySprite(const BodyJsonObject& json);
    std::shared_ptr<engine::Sprite> GetBodySprite(const RoomJsonObject& json);
    std::shared_ptr<engine::Sprite> GetBodyLine(const BodyJsonObject& json);
    std::shared_ptr<engine::Sprite> GetBodyWhite(const BodyJsonObject& json);

    // The outfit item's cell in its category's grid, with its record, thumbnail, lock and new mark; none for
    // an item the player may not see or a category without a grid. isBuy: a bought or granted item, placed
    // at the front.
    engine::Ref<engine::GameObject> CreateSmallItem(const std::shared_ptr<BodyJsonObject>& json, bool isBuy);
    // The room item's cell in its category's grid; isBuy makes it the first cell.
    engine::Ref<engine::GameObject> CreateSmallItem(const std::shared_ptr<RoomJsonObject>& json, bool isBuy);
    // The suit's cell in the outfit or the room suit grid; a suit that is won, not sold, gets a hidden cell.
    engine::Ref<engine::GameObject> CreateSmallItem(const std::shared_ptr<SuitJsonObject>& json);
    // Grants suit id and builds the cells of its items as bought ones.
    void CreateSuit(int id);

    // The outfit cell template, loaded once.
    std::shared_ptr<engine::Template> goItem;

private:
    struct CachedTemplate {
        bool loaded = false;
        std::shared_ptr<engine::Template> source;
    };

    const std::shared_ptr<engine::Template>& OutfitTemplate();
    // The item's grid picture; none, after one line, when the picture is missing.
    std::shared_ptr<engine::Sprite> GridSpriteOrLine(const BodyJsonObject& json);
    // The cell template at path, loaded on first use and kept, present or not. A required one that is
    // missing is an error line; any other is a feature still to build.
    const std::shared_ptr<engine::Template>& Cached(CachedTemplate& slot, const char* path, bool required);
    // A cell from source under parent at local scale 1; none without a template.
    engine::GameObject* MakeCell(const std::shared_ptr<engine::Template>& source, engine::Transform& parent);

    bool goItemLoaded_ = false;
    CachedTemplate roomItem_;
    CachedTemplate suitItem_;
};

} // namespace zereziv
