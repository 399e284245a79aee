/*
 * Checks how catalogue rows become picture paths, loaded sprites and grid cells, and how granting
 * a suit records it and builds its items. The small row builders feed a fixture that starts a
 * world, hangs empty grids in the places the manager looks them up, and then asks for a cell.
 * Those places are shared singletons, DataManager's maps and PlayerManager's two transforms, so a
 * test must register its grids after Make and before CreateSmallItem. The table tests call Make
 * again for every row, which gives the row fresh owned lists and grids.
 */
#include "BootFixture.h"

#include "core/AssetsManager.h"
#include "core/JsonManager.h"
#include "core/PlayerManager.h"
#include "engine/io/files/File.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/dressup/BodySmallItem.h"
#include "features/shop/SuitItem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using boottest::BootFixture;
using zereziv::AssetsManager;
using zereziv::BigEquipTypeID;
using zereziv::BodyJsonObject;
using zereziv::DataManager;
using zereziv::RoomEquipTypeID;
using zereziv::RoomJsonObject;
using zereziv::SuitJsonObject;

// Has to agree with the line the manager logs when the room cell template is absent. If the
// wording changes on one side alone, the count in the once-a-game test drops from 1 to 0.
constexpr const char* kRoomCellsMissing =
    "Not built yet: the room items; the room cells' records and thumbnails skipped";

// The ids and flags are narrowed to 16 bits, so test ids must stay at or below 32767. The two
// flags work apart: isShowStore decides whether an item that is neither bought nor covered by a
// subscription gets a cell, isUnlock picks which of the two lists holds it.
std::shared_ptr<BodyJsonObject> Body(int id, BigEquipTypeID category, int isShowStore, int isUnlock) {
    auto body = std::make_shared<BodyJsonObject>();
    body->zerezivID = static_cast<std::int16_t>(id);
    body->BigEquipTypeID = category;
    body->isShowStore = static_cast<std::int16_t>(isShowStore);
    body->isUnlock = static_cast<std::int16_t>(isUnlock);
    return body;
}

// A room row has a single flag here: isShow 0 keeps the item out of its grid unless it is bought.
std::shared_ptr<RoomJsonObject> Room(int id, RoomEquipTypeID category, int isShow) {
    auto room = std::make_shared<RoomJsonObject>();
    room->zerezivId = static_cast<std::int16_t>(id);
    room->categoryId = category;
    room->isShow = static_cast<std::int16_t>(isShow);
    return room;
}

// A dressType of 1 leads to the room suit grid, while 0 and 3 lead to the outfit one. Mind the
// sense of iswish: it is the suits with false that are built hidden and filed in WishSuitCells.
// The list of items matters to CreateSuit alone, so it may be left empty for plain cell tests.
std::shared_ptr<SuitJsonObject> Suit(int id, int dressType, bool iswish, std::vector<int> items = {}) {
    auto suit = std::make_shared<SuitJsonObject>();
    suit->packageId = static_cast<std::int16_t>(id);
    suit->dressType = static_cast<std::int16_t>(dressType);
    suit->iswish = iswish;
    suit->group.itemId = std::move(items);
    return suit;
}

class AssetsManagerTest : public BootFixture {
protected:
    // The manager is held statically and would outlive this fixture, so it is dropped here before
    // the base class takes its own state down.
    void TearDown() override {
        AssetsManager::SetInstance(nullptr);
        BootFixture::TearDown();
    }

    // The game's resources, then (when asked) cell templates that scale their cells by 2 so that the
    // scale the manager sets shows: the game's own outfit cell, and a bare room cell.
    void Make(bool withCellTemplates) {
        // Instance() makes a manager on demand once the old one is gone, so the first assets()
        // call after this belongs to the new world.
        AssetsManager::SetInstance(nullptr);
        MakeWorld();
        if (withCellTemplates) {
            std::filesystem::create_directories(cells_.path() / "Prefabs");
            // ASSERT_TRUE returns from the function it stands in, which is why Make must return
            // void. A failure marks the test as failed but leaves Make alone, not the test body.
            ASSERT_TRUE(engine::File::WriteAllText(
                (cells_.path() / "Prefabs" / "RoomSmallEquipItem.json").string(),
                R"({"name": "RoomSmallEquipItem", "transform": {"type": "RectTransform", "scale": [2, 2, 2]}})"));
            // The outfit cell starts from the game's own template because the tests read its
            // BodySmallItem component and lock mark, which a bare object would lack.
            auto outfitCell = nlohmann::ordered_json::parse(
                engine::File::ReadAllText((boottest::GameResources() / "Prefabs" / "SmallEquipItem.json").string()).value_or(""));
            // Any value but 1 would do. The tests expect a local scale of 1 on the finished cell,
            // and with a template already at 1 they would pass even if the manager never set it.
            outfitCell["transform"]["scale"] = {2, 2, 2};
            ASSERT_TRUE(engine::File::WriteAllText((cells_.path() / "Prefabs" / "SmallEquipItem.json").string(),
                                                   outfitCell.dump()));
            // Without this extra root the world still finds an outfit cell and a suit cell but no
            // room cell, which is the state the missing-template test gets from Make(false).
            world().resources().AddRoot(cells_.path());
        }
    }
    // Dereferences the component without a check, so it may be called just for a cell that was
    // really built from the outfit template.
    static const zereziv::BodySmallItem& CellOf(const engine::Ref<engine::GameObject>& cell) {
        return *cell->GetComponent<zereziv::BodySmallItem>();
    }
    // Returns the transform so that calls can be nested, the inner call making the parent of the
    // outer one. A null parent leaves the object at the top of the scene.
    engine::Transform& Node(const std::string& name, engine::Transform* parent) {
        auto& object = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        object.transform().SetParent(parent, false);
        return object.transform();
    }
    // An outfit grid with its two lists, each already holding two cells.
    engine::Transform& OutfitGrid(BigEquipTypeID category) {
        auto& grid = Node("grid", nullptr);
        // The names matter, as the cells are looked up by path, for example "Scroll
        // View2/Viewport/Content". The first list takes rows with isUnlock 1 and the second those
        // with isUnlock 0, even when the player owns the item.
        for (const char* list : {"Scroll View", "Scroll View2"}) {
            auto& content = Node("Content", &Node("Viewport", &Node(list, &grid)));
            // Two old cells are the fewest that tell the three places apart: a new cell lands at
            // index 0 when first, 1 when second and 2 when last. With one old cell, second and
            // last would be the same index.
            Node("old cell 1", &content);
            Node("old cell 2", &content);
        }
        // This entry is what makes the category buildable; a category with no entry gets no cell.
        DataManager::Instance()->GridEquipToTransform()[category] = &grid;
        return grid;
    }
    // The suit grids of the scene root, on a root whose creation hooks never run.
    void SuitGrids() {
        auto& holder = world().CreateObject("ZezevodOvivObject");
        // Must come before AddComponent, since the component's creation hooks would run on an
        // active object.
        holder.SetActive(false);
        auto& player = holder.AddComponent<zereziv::PlayerManager>();
        player.TaoTransform = &Node("Tao", nullptr);
        player.RoomTaoTransform = &Node("RoomTao", nullptr);
        // Set by hand because the hooks do not run. Suit cells find their grids through this
        // pointer, so a suit test that skips SuitGrids gets no cell.
        zereziv::PlayerManager::Instance = &player;
    }
    // Looks for the very same object, not for one with an equal id, so a cell rebuilt for the same
    // item would not count as the old one.
    static bool Locked(const engine::Ref<engine::GameObject>& cell) {
        const auto& list = DataManager::Instance()->unLockList;
        return std::find(list.begin(), list.end(), cell) != list.end();
    }
    AssetsManager& assets() { return *AssetsManager::Instance(); }

    // One folder serves every Make call of a test. A looping test therefore writes the same two
    // templates again, which create_directories allows as it accepts an existing folder.
    engine::testing::TempFolder cells_;
};

// Each row checks the path function and the loading function separately, so the two cannot drift
// apart unnoticed. Item 899 shows the pattern: its id is followed by thumb, img, line or white in
// one folder, while cat skin 3 has a folder of its own and no suffix. The sprites are loaded for
// real, so the ids must have pictures in the game's resources.
TEST_F(AssetsManagerTest, PicturePathsFollowTheItemIds) {
    Make(false);
    auto& data = *DataManager::Instance();
    const auto cat = Body(3, BigEquipTypeID::Cat, 1, 1);
    const auto fringe = Body(899, BigEquipTypeID::LiuHai, 1, 1);
    const auto room = Room(1005, RoomEquipTypeID::QiangMian, 1);
    const auto suit = Suit(6, 0, true);
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
        std::shared_ptr<engine::Sprite> sprite; // null for a path that is not a sprite
    } cases[] = {
        {"a cat skin in the grid", AssetsManager::GridPath(*cat), "UI/Source/skin/3",
         assets().GetGridSprite(*cat)},
        {"an outfit item in the grid", AssetsManager::GridPath(*fringe),
         "SoureImage/store_zereziv_thumb/899thumb", assets().GetGridSprite(*fringe)},
        {"an outfit item worn", AssetsManager::BodyPath(*fringe), "SoureImage/store_zereziv_thumb/899img",
         assets().GetBodySprite(*fringe)},
        {"its line art", AssetsManager::LinePath(*fringe), "SoureImage/store_zereziv_thumb/899line",
         assets().GetBodyLine(*fringe)},
        {"its white tint layer", AssetsManager::WhitePath(*fringe), "SoureImage/store_zereziv_thumb/899white",
         assets().GetBodyWhite(*fringe)},
        {"a room item in the grid", AssetsManager::GridPath(*room), "SoureImage/store_room_thumb/1005thumb",
         assets().GetGridSprite(*room)},
        {"a room item placed", AssetsManager::BodyPath(*room), "SoureImage/store_room_thumb/1005img",
         assets().GetBodySprite(*room)},
        {"a suit", AssetsManager::SuitGridPath(*suit), "SoureImage/tao/6thumb",
         assets().GetImage(AssetsManager::SuitGridPath(*suit))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, c.expected) << c.name;
        ASSERT_NE(c.sprite, nullptr) << c.name;
        // Asks the resource store which path this sprite came from. A non-null sprite alone would
        // not reveal a getter that loaded a different, existing picture.
        const std::string* loadedBy = world().resources().PathOf(c.sprite.get());
        ASSERT_NE(loadedBy, nullptr) << c.name;
        EXPECT_EQ(*loadedBy, c.expected) << c.name;
    }
    EXPECT_EQ(assets().GetGridSprite(*Body(4242, BigEquipTypeID::ShangYi, 1, 1)), nullptr)
        << "a missing picture loads as nothing";
    EXPECT_EQ(assets().GetImage("StaticImage/nothing here"), nullptr);
    EXPECT_NE(assets().GetTemplate("Prefabs/tip"), nullptr);
    EXPECT_EQ(assets().GetTemplate("Prefabs/nothing here"), nullptr);
    // Asking for paths and pictures builds no cell, so nothing may have been filed as locked.
    EXPECT_EQ(data.unLockList.size(), 0u);
    // Counts the deliberate misses above too: an absent picture or template gives null without
    // logging an error.
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(AssetsManagerTest, FontsAreLoadedFromTheFontFolder) {
    // The templates are not needed here, but this is the mode that registers the temporary folder
    // as a resource root.
    Make(true);
    std::filesystem::create_directories(cells_.path() / "Font");
    // This overload throws when the source font is not installed, so the test needs that file on
    // the machine. The new file name without its extension is the name the font is asked for by.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                               cells_.path() / "Font" / "Sticker.ttf");
    const auto font = assets().GetFontByName("Sticker");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(assets().GetFontByName("Sticker"), font);
    EXPECT_EQ(assets().GetFontByName("Missing"), nullptr);
}

// A row with isShowStore 0 gets a cell only if the player subscribes or the item is bought. A lock
// needs isUnlock 0 together with no subscription and no ownership. Unbought cells go last; bought
// ones go first for tops and bodies, but second for fringes, back hair and coats.
TEST_F(AssetsManagerTest, OutfitCellsGoToTheirListLockedOrNot) {
    struct Case {
        const char* name;
        BigEquipTypeID category;
        int isShowStore;
        int isUnlock;
        bool subscribed;
        bool isBuy;
        // Ownership means a row in AlreadyBody, whereas isBuy is the argument passed to
        // CreateSmallItem. The third case has the first without the second: the item is not
        // locked, yet its cell still goes last.
        bool owned;
        bool built;
        const char* list;
        int siblingIndex; // -1: last
        bool locked;
    } cases[] = {
        {"a free item", BigEquipTypeID::ShangYi, 1, 1, false, false, false, true, "Scroll View", -1, false},
        {"a locked item", BigEquipTypeID::ShangYi, 1, 0, false, false, false, true, "Scroll View2", -1, true},
        {"a locked item the player owns", BigEquipTypeID::ShangYi, 1, 0, false, false, true, true,
         "Scroll View2", -1, false},
        {"a locked item for a subscriber", BigEquipTypeID::ShangYi, 1, 0, true, false, false, true,
         "Scroll View2", -1, false},
        {"a shop-hidden item", BigEquipTypeID::ShangYi, 0, 0, false, false, false, false, "", 0, false},
        {"a shop-hidden item for a subscriber", BigEquipTypeID::ShangYi, 0, 0, true, false, false, true,
         "Scroll View2", -1, false},
        {"a shop-hidden item bought", BigEquipTypeID::ShangYi, 0, 0, false, true, true, true, "Scroll View2",
         0, false},
        {"a bought top goes first", BigEquipTypeID::ShangYi, 1, 1, false, true, true, true, "Scroll View", 0,
         false},
        {"a bought fringe goes second", BigEquipTypeID::LiuHai, 1, 1, false, true, true, true, "Scroll View",
         1, false},
        {"a bought back hair goes second", BigEquipTypeID::HouTouFa, 1, 1, false, true, true, true,
         "Scroll View", 1, false},
        {"a bought coat goes second", BigEquipTypeID::WaiTao, 1, 0, false, true, true, true, "Scroll View2",
         1, false},
        {"a bought body goes first", BigEquipTypeID::ShenTi, 1, 1, false, true, true, true, "Scroll View", 0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(true);
        auto& data = *DataManager::Instance();
        // Subscription, grid and ownership are all in place before the cell is asked for, because
        // its list and lock are checked straight after the call.
        data.ExisSub(c.subscribed);
        auto& grid = OutfitGrid(c.category);
        const auto item = Body(501, c.category, c.isShowStore, c.isUnlock);
        if (c.owned) {
            // A separate object with the same id and other flags, so the item has to be recognised
            // as owned by its values and not by its pointer.
            data.AlreadyBody().push_back(Body(501, c.category, 1, 1));
        }
        const auto cell = assets().CreateSmallItem(item, c.isBuy);
        ASSERT_EQ(static_cast<bool>(cell), c.built);
        // For a row that builds nothing, the list and index columns are fillers and must not be
        // read.
        if (!c.built) {
            continue;
        }
        auto& content = *grid.Find(std::string(c.list) + "/Viewport/Content");
        EXPECT_EQ(cell->transform().parent(), &content);
        // For -1 the expected index comes from the count after the insert: two old cells and the
        // new one make 3, so last is 2.
        EXPECT_EQ(cell->transform().GetSiblingIndex(),
                  c.siblingIndex < 0 ? static_cast<int>(content.childCount()) - 1 : c.siblingIndex);
        EXPECT_EQ(cell->transform().localScale().x, 1.0f);
        EXPECT_EQ(cell->name(), "Cell501") << "named after its item, for scripts";
        EXPECT_EQ(Locked(cell), c.locked);
        EXPECT_EQ(CellOf(cell).Locked(), c.locked) << "the lock mark";
        EXPECT_EQ(CellOf(cell).MyDataFormJson, item) << "the shared row";
        EXPECT_TRUE(CellOf(cell).State) << "not selected";
    }
}

TEST_F(AssetsManagerTest, OutfitCellsNeedAGridForTheirCategory) {
    Make(true);
    OutfitGrid(BigEquipTypeID::ShangYi);
    // The row is free, shown and bought, so the missing KuZi grid is the one thing that can stop
    // the cell. The ShangYi grid must not be used in its place.
    EXPECT_FALSE(assets().CreateSmallItem(Body(501, BigEquipTypeID::KuZi, 1, 1), true));
    EXPECT_TRUE(DataManager::Instance()->unLockList.empty());
}

TEST_F(AssetsManagerTest, WithoutTheRoomCellTemplateNothingIsBuiltAndTheLogSaysSoOnce) {
    Make(false);
    auto& roomGrid = Node("room grid", nullptr);
    // With a grid in place and a shown item, the absent template is left as the sole reason for
    // getting no cell.
    DataManager::Instance()->RoomGridEquipToTransform()[RoomEquipTypeID::JiaJu] = &roomGrid;
    EXPECT_FALSE(assets().CreateSmallItem(Room(1501, RoomEquipTypeID::JiaJu, 1), false));
    EXPECT_FALSE(assets().CreateSmallItem(Room(1502, RoomEquipTypeID::JiaJu, 1), false));
    EXPECT_EQ(Logged(kRoomCellsMissing), 1u);
    EXPECT_EQ(roomGrid.childCount(), 0u);
    // The next request comes from a new manager, so the memory of having logged the line cannot
    // live in the manager object.
    AssetsManager::SetInstance(nullptr);
    EXPECT_FALSE(assets().CreateSmallItem(Room(1503, RoomEquipTypeID::JiaJu, 1), false));
    EXPECT_EQ(Logged(kRoomCellsMissing), 1u) << "said once a game, whichever manager asks";
}

// A room item is built when it is shown or bought, provided its category has a grid. Bought cells
// go to index 0 and others to the end, which is index 2 after the two old cells.
TEST_F(AssetsManagerTest, RoomCellsGoToTheirCategoryGrid) {
    struct Case {
        const char* name;
        int isShow;
        bool isBuy;
        bool hasGrid;
        bool built;
        bool first;
    } cases[] = {
        {"a shown item", 1, false, true, true, false},
        {"a bought item goes first", 1, true, true, true, true},
        {"a hidden item", 0, false, true, false, false},
        {"a hidden item bought", 0, true, true, true, true},
        {"no grid for the category", 1, true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(true);
        // Unlike an outfit grid, a room grid holds its cells directly, with no inner scroll lists.
        auto& grid = Node("room grid", nullptr);
        Node("old cell 1", &grid);
        Node("old cell 2", &grid);
        if (c.hasGrid) {
            DataManager::Instance()->RoomGridEquipToTransform()[RoomEquipTypeID::JiaJu] = &grid;
        }
        const auto cell = assets().CreateSmallItem(Room(1501, RoomEquipTypeID::JiaJu, c.isShow), c.isBuy);
        ASSERT_EQ(static_cast<bool>(cell), c.built);
        if (!c.built) {
            // A refusal must also leave no half-made cell behind in the grid.
            EXPECT_EQ(grid.childCount(), 2u);
            continue;
        }
        EXPECT_EQ(cell->transform().parent(), &grid);
        EXPECT_EQ(cell->transform().GetSiblingIndex(), c.first ? 0 : 2);
        EXPECT_EQ(cell->transform().localScale().y, 1.0f);
        // Room cells keep the name of the cloned template, where outfit and suit cells are renamed
        // after their id.
        EXPECT_EQ(cell->name(), "RoomSmallEquipItem(Clone)");
    }
}

TEST_F(AssetsManagerTest, SuitCellsGoToTheirGridAndWonSuitsStayHidden) {
    struct Case {
        const char* name;
        int dressType;
        bool iswish;
        const char* grid;
        bool hidden;
    } cases[] = {
        {"an outfit suit on sale", 0, true, "Tao", false},
        {"a subscribers' outfit suit", 3, true, "Tao", false},
        {"a room suit", 1, true, "RoomTao", false},
        {"a suit that is won", 0, false, "Tao", true},
        {"a room suit that is won", 1, false, "RoomTao", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The suit cell's template comes from the game's own resources, so the extra folder is not
        // needed.
        Make(false);
        SuitGrids();
        const auto suit = Suit(9, c.dressType, c.iswish);
        // Tied to the hidden column just to have the mark tested both on and off; the two are not
        // otherwise linked.
        suit->isNew = c.hidden;
        const auto cell = assets().CreateSmallItem(suit);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->transform().parent()->gameObject().name(), c.grid);
        EXPECT_EQ(cell->activeSelf(), !c.hidden);
        // Named by its suit so that a script can tap it, with its record, thumbnail and new mark.
        EXPECT_EQ(cell->name(), "SuitCell9");
        const auto* item = cell->GetComponent<zereziv::SuitItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->myJsonObject, suit);
        ASSERT_TRUE(item->childImage && item->childImage->sprite);
        EXPECT_EQ(item->childImage->sprite->name(), "9thumb");
        // activeSelf reads the object's own flag, so the mark can be on although the cell around
        // it is switched off.
        EXPECT_EQ(item->newImage->gameObject().activeSelf(), suit->isNew);
        const auto& wished = DataManager::Instance()->WishSuitCells;
        // A hidden cell is filed under its suit id, here 9, so it can still be found; a visible
        // one must not appear there.
        EXPECT_EQ(wished.count(9), c.hidden ? 1u : 0u);
        if (c.hidden) {
            EXPECT_EQ(wished.at(9), cell);
        }
    }
}

TEST_F(AssetsManagerTest, ASuitCellNeedsTheSceneSuitGrids) {
    Make(false);
    // No PlayerManager has been set up yet in this test, which is why this call must come before
    // SuitGrids.
    EXPECT_FALSE(assets().CreateSmallItem(Suit(9, 0, true)));
    EXPECT_EQ(Logged("AssetsManager: no dress-up scene to hold the cell of suit 9"), 1u);
    SuitGrids();
    // A suit with dressType 0 uses this transform. The room one stays set, so the second message
    // also shows that it is not taken as a fallback.
    zereziv::PlayerManager::Instance->TaoTransform = nullptr;
    EXPECT_FALSE(assets().CreateSmallItem(Suit(9, 0, true)));
    EXPECT_EQ(Logged("AssetsManager: no suit grid for the cell of suit 9"), 1u);
}

// The items' rows are all hidden from the shop, so a cell can appear only if CreateSuit passes
// them on as bought. Item 777 stands between two known ones to show that a gap is logged and
// passed over: 501, 777, 502 gives two cells and one line.
TEST_F(AssetsManagerTest, GrantingASuitRecordsItAndBuildsItsItemsAsBought) {
    struct Case {
        const char* name;
        int dressType;
        std::vector<int> items;
        std::size_t outfitCells;
        std::size_t roomCells;
        std::size_t missingLines;
    } cases[] = {
        {"an outfit suit", 0, {501, 502}, 2, 0, 0},
        {"a room suit", 1, {1501}, 0, 1, 0},
        {"an item the catalogue lacks", 0, {501, 777, 502}, 2, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(true);
        auto& data = *DataManager::Instance();
        auto& tables = world().CreateObject("tables");
        // Inactive first, so that the component's hooks do not run; the rows are filled in by hand
        // below.
        tables.SetActive(false);
        zereziv::JsonManager::instance = &tables.AddComponent<zereziv::JsonManager>();
        auto& grid = OutfitGrid(BigEquipTypeID::ShangYi);
        auto& roomGrid = Node("room grid", nullptr);
        Node("old cell", &roomGrid);
        data.RoomGridEquipToTransform()[RoomEquipTypeID::JiaJu] = &roomGrid;
        // Item 501 has isUnlock 0 and 502 has 1, so the pair ends up in different lists and the
        // count below has to add both.
        data.BodyJson()[501] = Body(501, BigEquipTypeID::ShangYi, 0, 0);
        data.BodyJson()[502] = Body(502, BigEquipTypeID::ShangYi, 0, 1);
        data.RoomJson()[1501] = Room(1501, RoomEquipTypeID::JiaJu, 0);
        data.TaoJson()[12] = Suit(12, c.dressType, false, c.items);
        assets().CreateSuit(12);
        ASSERT_EQ(data.AlreadyTao().size(), 1u);
        // The owned list holds the catalogue's own row, not a copy.
        EXPECT_EQ(data.AlreadyTao()[0], data.TaoJson()[12]);
        // Takes off the two old cells of each list. For the first case the lists hold 3 and 3, so
        // 6 - 4 = 2; for the room suit 4 - 4 = 0.
        const std::size_t outfitCells = grid.Find("Scroll View/Viewport/Content")->childCount() +
                                        grid.Find("Scroll View2/Viewport/Content")->childCount() - 4;
        EXPECT_EQ(outfitCells, c.outfitCells);
        EXPECT_EQ(roomGrid.childCount() - 1, c.roomCells);
        if (c.roomCells > 0) {
            EXPECT_EQ(roomGrid.GetChild(0).gameObject().name(), "RoomSmallEquipItem(Clone)")
                << "bought: first";
        }
        EXPECT_EQ(Logged("AssetsManager.CreateSuit: suit 12 names item 777, which the catalogue lacks"),
                  c.missingLines);
    }
}

// The lookup has to fail before anything is recorded, so the owned list stays empty and one line
// names the id.
TEST_F(AssetsManagerTest, GrantingAnUnknownSuitChangesNothing) {
    Make(true);
    assets().CreateSuit(404);
    EXPECT_TRUE(DataManager::Instance()->AlreadyTao().empty());
    EXPECT_EQ(Logged("AssetsManager.CreateSuit: no suit 404"), 1u);
}

} // namespace
