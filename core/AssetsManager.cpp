/*
 * Builds resource paths from catalogue records, loads the pictures, fonts and templates behind
 * them, and makes the grid cells for outfit items, room items and suits. Each CreateSmallItem
 * filters its record, finds the parent grid, takes a cached template and fills the cell that
 * MakeCell returns; an empty reference means no cell was made. CreateSuit records a suit and then
 * makes a bought cell for each of its items. The data store supplies the catalogues and grids, and
 * its unLockList and WishSuitCells are updated as cells are made.
 */
#include "core/AssetsManager.h"

#include "core/DataManager.h"
#include "core/JsonManager.h"
#include "core/Make.h"
#include "core/Unbuilt.h"
#include "core/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Vector3.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/UiAssets.h"
#include "features/dressup/BodySmallItem.h"
#include "features/shop/SuitItem.h"

#include <algorithm>

namespace zereziv {
namespace {

const std::string OutfitFolder = "SoureImage/store_zereziv_thumb/";
const std::string RoomFolder = "SoureImage/store_room_thumb/";
const std::string SuitFolder = "SoureImage/tao/";
const std::string FontFolder = "Font/";
constexpr std::string_view RoomCellsStep = "the room cells' records and thumbnails";

// Bought cells of the fringe, the back hair and the coat go second, after the cell worn by default.
int BoughtSiblingIndex(BigEquipTypeID category) {
    // The result is a sibling index, so 1 leaves the cell at index 0 in front, and 0 puts the
    // bought cell first.
    switch (category) {
    case BigEquipTypeID::LiuHai:
    case BigEquipTypeID::HouTouFa:
    case BigEquipTypeID::WaiTao:
        return 1;
    default:
        return 0;
    }
}

// Compares ids, not pointers, so a separate record of the same item counts as owned; null entries
// in the list are skipped.
bool Owned(const BodyJsonObject& json) {
    const auto& owned = DataManager::Instance()->AlreadyBody();
    return std::any_of(owned.begin(), owned.end(),
                       [&](const auto& item) { return item && item->zerezivID == json.zerezivID; });
}

} // namespace

// Cat items have a folder of their own and no suffix. Any other item, say id 1203, gives
// "SoureImage/store_zereziv_thumb/1203thumb".
std::string AssetsManager::GridPath(const BodyJsonObject& json) {
    if (json.BigEquipTypeID == BigEquipTypeID::Cat) {
        return std::string(AssetsManager::CatSkinFolder) + std::to_string(json.zerezivID);
    }
    return OutfitFolder + std::to_string(json.zerezivID) + "thumb";
}

std::string AssetsManager::GridPath(const RoomJsonObject& json) {
    return RoomFolder + std::to_string(json.zerezivId) + "thumb";
}

// Shares the thumbnail folder; only the ending tells the pictures apart, so item 1203 has
// 1203thumb, 1203img, 1203line and 1203white. Cat items get no special folder here.
std::string AssetsManager::BodyPath(const BodyJsonObject& json) {
    return OutfitFolder + std::to_string(json.zerezivID) + "img";
}

std::string AssetsManager::BodyPath(const RoomJsonObject& json) {
    return RoomFolder + std::to_string(json.zerezivId) + "img";
}

std::string AssetsManager::LinePath(const BodyJsonObject& json) {
    return OutfitFolder + std::to_string(json.zerezivID) + "line";
}

std::string AssetsManager::WhitePath(const BodyJsonObject& json) {
    return OutfitFolder + std::to_string(json.zerezivID) + "white";
}

std::string AssetsManager::SuitGridPath(const SuitJsonObject& json) {
    return SuitFolder + std::to_string(json.packageId) + "thumb";
}

std::shared_ptr<engine::Sprite> AssetsManager::GetImage(const std::string& path) {
    return engine::UiAssets::LoadSprite(engine::World::Current().resources(), path);
}

std::shared_ptr<engine::Template> AssetsManager::GetTemplate(const std::string& path) {
    return engine::World::Current().resources().Load<engine::Template>(path);
}

// Fonts come from the runtime's library rather than the world's resources, so without a current
// runtime the result is null.
std::shared_ptr<engine::Font> AssetsManager::GetFontByName(const std::string& name) {
    auto* runtime = engine::Runtime::Current();
    return runtime != nullptr ? runtime->fonts().Load(FontFolder + name) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetsManager::GetGridSprite(const BodyJsonObject& json) {
    return GetImage(GridPath(json));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetGridSprite(const RoomJsonObject& json) {
    return GetImage(GridPath(json));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetBodySprite(const BodyJsonObject& json) {
    return GetImage(BodyPath(json));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetBodySprite(const RoomJsonObject& json) {
    return GetImage(BodyPath(json));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetBodyLine(const BodyJsonObject& json) {
    return GetImage(LinePath(json));
}

std::shared_ptr<engine::Sprite> AssetsManager::GetBodyWhite(const BodyJsonObject& json) {
    return GetImage(WhitePath(json));
}

// Makes the cell of one outfit item in its category's grid. isBuy marks a purchase: it overrides
// the store filter and moves the cell to the front, but does not by itself unlock the cell.
engine::Ref<engine::GameObject> AssetsManager::CreateSmallItem(const std::shared_ptr<BodyJsonObject>& json,
                                                               bool isBuy) {
    if (!json) {
        return {};
    }
    auto data = DataManager::Instance();
    // An item with isShowStore 0 gets a cell only if ExisSub() holds or it has just been bought.
    if (!data->ExisSub() && json->isShowStore == 0 && !isBuy) {
        return {};
    }
    const auto grid = data->GridEquipToTransform().find(json->BigEquipTypeID);
    if (grid == data->GridEquipToTransform().end() || !grid->second) {
        return {};
    }
    // Each grid holds two lists, and isUnlock alone picks between them. An owned item with
    // isUnlock 0 therefore still sits in the locked list, though its lock image is taken off
    // below.
    const char* list = json->isUnlock == 1 ? FreeList : LockedList;
    engine::Transform* parent = grid->second->Find(list);
    if (parent == nullptr) {
        engine::Debug::LogWarning("AssetsManager: the grid of " + engine::EnumToString(json->BigEquipTypeID) +
                                  " has no \"" + list + "\"");
        return {};
    }
    engine::GameObject* cell = MakeCell(OutfitTemplate(), *parent);
    if (cell == nullptr) {
        return {};
    }
    auto* item = cell->GetComponent<BodySmallItem>();
    if (item == nullptr) {
        engine::Debug::LogError(std::string("AssetsManager: the outfit cell template ") + OutfitCellTemplate +
                                " has no BodySmallItem");
        // The cell already hangs in the grid, so returning without destroying it would leave a
        // blank one there.
        cell->world().Destroy(*cell);
        return {};
    }
    cell->SetName(std::string(OutfitCellPrefix) + std::to_string(json->zerezivID));
    if (isBuy) {
        cell->transform().SetSiblingIndex(BoughtSiblingIndex(json->BigEquipTypeID));
    }
    item->MyDataFormJson = json;
    item->SetChildImage(GridSpriteOrLine(*json));
    // Decides the lock from the record and ExisSub() alone; a locked cell is also noted in
    // unLockList. Ownership is settled further down.
    if (json->isUnlock == 1 || data->ExisSub()) {
        item->SetLockImage(false);
    } else {
        item->SetLockImage(true);
        data->unLockList.emplace_back(cell);
    }
    if (json->isNew == 1) {
        item->SetNew(true);
    }
    // Must come after the lock step, since it undoes it. An owned item with isUnlock 0 is first
    // locked and listed, then unlocked and taken off the list. A bought item is also opened by
    // this test, so it has to be in AlreadyBody() before its cell is made.
    if (Owned(*json)) {
        item->SetLockImage(false);
        std::erase(data->unLockList, engine::Ref<engine::GameObject>(cell));
    }
    return cell;
}

engine::Ref<engine::GameObject> AssetsManager::CreateSmallItem(const std::shared_ptr<RoomJsonObject>& json,
                                                               bool isBuy) {
    if (!json) {
        return {};
    }
    // Room items have no ExisSub() exception: with isShow 0 only a purchase gets a cell.
    if (json->isShow == 0 && !isBuy) {
        return {};
    }
    auto data = DataManager::Instance();
    const auto grid = data->RoomGridEquipToTransform().find(json->categoryId);
    if (grid == data->RoomGridEquipToTransform().end() || !grid->second) {
        return {};
    }
    const auto& source = Cached(roomItem_, RoomCellTemplate, false);
    if (!source) {
        NotBuiltYet(Unbuilt::RoomItems, RoomCellsStep);
        return {};
    }
    engine::GameObject* cell = MakeCell(source, *grid->second);
    if (cell == nullptr) {
        return {};
    }
    if (isBuy) {
        // Bought room cells go to the very front, with no second place for some categories as
        // outfits have.
        cell->transform().SetAsFirstSibling();
    }
    // The record and the thumbnail are the cell's own.
    NotBuiltYet(Unbuilt::RoomItems, RoomCellsStep);
    return cell;
}

engine::Ref<engine::GameObject> AssetsManager::CreateSmallItem(const std::shared_ptr<SuitJsonObject>& json) {
    if (!json) {
        return {};
    }
    auto* player = PlayerManager::Instance.Get();
    if (player == nullptr) {
        // Tables read without the dress-up scene (a tool, a test): the cells have no home.
        engine::Debug::Log("AssetsManager: no dress-up scene to hold the cell of suit " +
                           std::to_string(json->packageId));
        return {};
    }
    // dressType 1 puts the suit in the room grid, any other value in the outfit grid. Get gives
    // null once the grid has ended, which is handled below.
    engine::Transform* parent = (json->dressType == 1 ? player->RoomTaoTransform : player->TaoTransform).Get();
    if (parent == nullptr) {
        engine::Debug::LogWarning("AssetsManager: no suit grid for the cell of suit " +
                                  std::to_string(json->packageId));
        return {};
    }
    const auto& source = Cached(suitItem_, SuitCellTemplate, true);
    if (!source) {
        return {};
    }
    engine::GameObject* cell = MakeCell(source, *parent);
    if (cell == nullptr) {
        return {};
    }
    cell->SetName(SuitItem::CellName + std::to_string(json->packageId));
    if (auto* item = cell->GetComponent<SuitItem>()) {
        item->myJsonObject = json;
        item->SetImage(GetImage(SuitGridPath(*json)));
        item->SetNewImage(json->isNew);
    } else {
        engine::Debug::LogError(std::string("AssetsManager: the suit cell template ") + SuitCellTemplate +
                                " has no SuitItem");
    }
    // Cells of suits without iswish start hidden and are kept by packageId, so that other code can
    // find them; a second cell for the same packageId replaces the first entry.
    if (!json->iswish) {
        DataManager::Instance()->WishSuitCells[json->packageId] = cell;
        cell->SetActive(false);
    }
    return cell;
}

// Brings a suit and its items into the grids as bought. An unknown suit, or no table loader, ends
// it before anything is recorded or made.
void AssetsManager::CreateSuit(int id) {
    auto data = DataManager::Instance();
    const auto suit = data->TaoJson().find(id);
    if (suit == data->TaoJson().end() || !suit->second) {
        engine::Debug::LogWarning("AssetsManager.CreateSuit: no suit " + std::to_string(id));
        return;
    }
    auto* tables = JsonManager::instance.Get();
    if (tables == nullptr) {
        engine::Debug::LogWarning("AssetsManager.CreateSuit: no table loader to record suit " +
                                  std::to_string(id));
        return;
    }
    // The suit is recorded before its first cell is made, so the cells are built from the state
    // after the purchase.
    tables->WriteTaoJson(suit->second);
    const bool room = suit->second->dressType == 1;
    for (const int itemId : suit->second->group.itemId) {
        // Item ids are looked up in the catalogue that matches the suit. A found item continues
        // past the warning at the foot of the loop, so only an id absent from the catalogue
        // reaches it, and the remaining items are still made.
        if (room) {
            const auto item = data->RoomJson().find(itemId);
            if (item != data->RoomJson().end()) {
                CreateSmallItem(item->second, true);
                continue;
            }
        } else {
            const auto item = data->BodyJson().find(itemId);
            if (item != data->BodyJson().end()) {
                CreateSmallItem(item->second, true);
                continue;
            }
        }
        engine::Debug::LogWarning("AssetsManager.CreateSuit: suit " + std::to_string(id) + " names item " +
                                  std::to_string(itemId) + ", which the catalogue lacks");
    }
}

const std::shared_ptr<engine::Template>& AssetsManager::OutfitTemplate() {
    // The flag is set before loading and kept apart from the pointer, so a failed load is
    // remembered as null and not tried again for each cell.
    if (!goItemLoaded_) {
        goItemLoaded_ = true;
        goItem = LoadTemplate(OutfitCellTemplate);
    }
    return goItem;
}

// Only warns when the picture is missing and still returns null; the cell is made either way, so
// the caller passes that null on to SetChildImage.
std::shared_ptr<engine::Sprite> AssetsManager::GridSpriteOrLine(const BodyJsonObject& json) {
    auto sprite = GetGridSprite(json);
    if (!sprite) {
        engine::Debug::LogWarning("AssetsManager: no picture \"" + GridPath(json) + "\" for the cell of item " +
                                  std::to_string(json.zerezivID));
    }
    return sprite;
}

// Loads once per slot, and a failed load counts as loaded. The path and required matter only on
// the first call, so a slot must be used with one template. The result is a reference to the
// slot's own pointer.
const std::shared_ptr<engine::Template>& AssetsManager::Cached(CachedTemplate& slot, const char* path, bool required) {
    if (!slot.loaded) {
        slot.loaded = true;
        slot.source = required ? LoadTemplate(path) : GetTemplate(path);
    }
    return slot.source;
}

// Accepts a null source, so callers may pass on a failed template load and test only the returned
// cell.
engine::GameObject* AssetsManager::MakeCell(const std::shared_ptr<engine::Template>& source,
                                            engine::Transform& parent) {
    if (!source) {
        return nullptr;
    }
    engine::GameObject* cell = engine::Instantiate(source.get(), &parent);
    if (cell != nullptr) {
        // Resets the scale relative to the grid, whatever scale the template was saved with.
        cell->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    return cell;
}


} // namespace zereziv
