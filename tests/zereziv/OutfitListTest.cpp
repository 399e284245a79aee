/*
 * Checks the list of worn items that the player manager reports and the defaults that the
 * background images return to. The first test applies a chain of changes to one doll and reads the
 * list after each. The second changes the doll, wall and floor backgrounds, resets them and
 * compares pictures and records with those noted at the start.
 */
#include "DollFixture.h"

#include <vector>

namespace dolltest {
namespace {

class OutfitListTest : public DollFixture {
protected:
    std::vector<int> Ids(const std::vector<std::shared_ptr<zereziv::BodyJsonObject>>& list) {
        std::vector<int> ids;
        for (const auto& record : list) {
            ids.push_back(record->zerezivID);
        }
        return ids;
    }
};

// The outfit list of the main doll: its active layers in hierarchy order, then a worn background.
TEST_F(OutfitListTest, IsOneListRefilledOnEveryRead) {
    Boot();
    auto& manager = zereziv::PlayerManager::Instance.Value();
    // Taken before any change, so every later read can be compared with this address.
    const auto* list = &manager.BodyCurrentSaveJson();
    // The changes build on each other, so their order matters and each ids list includes the
    // effect of the rows above it. The actions capture nothing and get the test as an argument.
    struct Change {
        const char* name;
        void (*act)(OutfitListTest&);
        std::vector<int> ids;
    } changes[] = {
        {"the scene's doll", [](OutfitListTest&) {}, {990, 101, 201, 899}},
        {"added layers in the order added",
         [](OutfitListTest& t) {
             // The list follows child order, not drawing order: 801 is drawn at 40 and the fringe
             // 899 at 90, yet 801 comes after it.
             t.Put(801, Doll::Main);
             t.Put(3, Doll::Main);
         },
         {990, 101, 201, 899, 801, 3}},
        {"a worn background comes last",
         [](OutfitListTest& t) { t.Put(1702, Doll::Main); },
         {990, 101, 201, 899, 801, 3, 1702}},
        {"an inactive layer is left out",
         [](OutfitListTest& t) { t.Layer(Doll::Main, "#last").gameObject().SetActive(false); },
         {990, 101, 201, 899, 801, 1702}},
        {"the default background is none",
         [](OutfitListTest&) { zereziv::BGCtr::_instance->SetBodyDefaultBG(); },
         {990, 101, 201, 899, 801}},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.act(*this);
        const auto& read = manager.BodyCurrentSaveJson();
        EXPECT_EQ(&read, list) << "the same list object every read";
        EXPECT_EQ(Ids(read), change.ids);
        EXPECT_EQ(read.size(), manager.bodyCurrentSaveJson.size());
    }
    // Index 4 is the first place after the four permanent layers. The pointer is still good
    // because each read refilled the same object.
    EXPECT_EQ(list->at(4), Row(801)) << "the main doll's layers hold the table rows";
}

// The three background images go back to the pictures and records they had when the scene was made.
TEST_F(OutfitListTest, BackgroundDefaultsAreTheScenesRecords) {
    Boot();
    auto& bg = zereziv::BGCtr::_instance.Value();
    // Kept as shared pointers, so the end of the test can check that the very same records return,
    // not just equal ones.
    const auto dollDefault = bg.DefaultJsonObject;
    const auto wallDefault = bg.DefaultRoomBGObject;
    const auto floorDefault = bg.DefaultRoomDBObject;
    EXPECT_EQ(bg.DefaultRoomBGObject->zerezivId, 1005);
    EXPECT_EQ(bg.DefaultRoomBGObject->name, "Cream wall");
    EXPECT_EQ(bg.DefaultRoomDBObject->zerezivId, 1057);
    EXPECT_EQ(bg.DefaultJsonObject->zerezivID, 0) << "no background worn";

    auto& rooms = zereziv::DataManager::Instance()->RoomJson();
    const auto other = bg.DefaultRoomBGSprite();
    bg.ChangeBodyBG(zereziv::AssetsManager::Instance()->GetBodySprite(*Row(1702)), Row(1702));
    // Any room record will do here, so the first one in the table serves both wall and floor.
    bg.ChangeRoomBG(other, rooms.begin()->second);
    bg.ChangeDiBan(other, rooms.begin()->second);
    EXPECT_EQ(bg.CurrentBGJsonObject, Row(1702));
    EXPECT_EQ(PathOf(bg.bodyBgSprite->sprite), Outfit(1702, "img"));
    EXPECT_EQ(bg.CurrentRoomDBJsonObject, rooms.begin()->second);

    // Two calls are needed: the first resets only the doll's background, the second both wall and
    // floor.
    bg.SetBodyDefaultBG();
    bg.SetRoomDefault();
    struct Image {
        const char* name;
        // A reference to the live image, so the loop reads the sprite it has after the reset.
        engine::Image& image;
        std::string picture;
    } images[] = {{"doll", bg.bodyBgSprite.Value(), zereziv::BGCtr::DefaultBodyBGPath},
                  {"wall", bg.roomBgSprite.Value(), zereziv::BGCtr::DefaultRoomBGPath},
                  {"floor", bg.dibanSprite.Value(), zereziv::BGCtr::DefaultRoomDBPath}};
    for (const auto& image : images) {
        EXPECT_EQ(PathOf(image.image.sprite), image.picture) << image.name;
    }
    EXPECT_EQ(bg.CurrentBGJsonObject, dollDefault);
    EXPECT_EQ(bg.CurrentRoomBGJsonObject, wallDefault);
    EXPECT_EQ(bg.CurrentRoomDBJsonObject, floorDefault);
}

} // namespace
} // namespace dolltest
