// The item cells of the dress-up screen: wearing, swapping and taking off by the slot rules, the cat skins'
// lock, the clear confirmation, and cells that go with their screen.
#include "DressUpFixture.h"

#include "core/AssetsManager.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/core/Qam_Const.h"
#include "zereziv/ClearZereziv.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using dressuptest::BigEquipTypeID;
using dressuptest::BodySmallItem;
using dressuptest::DataManager;
using dressuptest::DressUpFixture;
using zereziv::AssetsManager;
using zereziv::PanelManager;

class DressUpCellTest : public DressUpFixture {
protected:
    // Full scene paths, because the clear button and its confirmation are tapped and looked up by
    // name; they have to follow the scene's hierarchy.
    static constexpr const char* ClearButton =
        "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Static/Scroll/DownSpace/Clear";
    static constexpr const char* Confirmation = "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Static/ClearPanel";

    // Judged by the ids on the doll's layers and not by the cell's own flag, so that the tests can
    // compare the two independently.
    static bool Worn(int id) {
        const auto ids = LayerIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The first free cell of the category whose item the doll does not wear yet.
    static BodySmallItem* NotWorn(BigEquipTypeID category, std::size_t skip = 0) {
        for (BodySmallItem* cell : Cells(category)) {
            // The skip count goes down only for cells that are not worn, because && stops at a
            // worn one. With a skip of 1, the first unworn cell is passed over and the second
            // returned.
            if (!Worn(cell->MyDataFormJson->zerezivID) && skip-- == 0) {
                return cell;
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and null is returned.
        ADD_FAILURE() << "no free cell to wear";
        return nullptr;
    }
    // A missed tap fails the test but ends only this helper, so the caller goes on to its next
    // check.
    void TapCell(const BodySmallItem& cell) { ASSERT_TRUE(Tap(CellPath(cell))); }
    // At the dress-up screen with the merge game's highest ball level stored before the start.
    void AtDressUpWithMergeLevel(int level) {
        MakeWorld();
        // Stored after the world is made and before the Start scene is loaded, so the level is
        // already there when the game starts up.
        engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_CubeMaxLv, level);
        world().LoadScene("Start");
        test().Step();
        ASSERT_TRUE(LoggedIn());
        test().StepSeconds(0.2);
        ASSERT_TRUE(Tap(HubPath("bg/ZerezIv")));
    }
};

struct TapCase {
    const char* name;
    BigEquipTypeID category;
    // Whether the second tap removes the item. It decides each expectation after that tap.
    bool takenOff;
};

class CellTapTest : public DressUpCellTest, public ::testing::WithParamInterface<TapCase> {};

// The first tap puts the item on; a second tap takes it off, except for what a doll always wears.
TEST_P(CellTapTest, ASecondTapTakesOffOnlyWhatTheDollMayGoWithout) {
    Play([this] {
        AtDressUp();
        ChooseTab(GetParam().category);
        BodySmallItem* cell = NotWorn(GetParam().category);
        ASSERT_NE(cell, nullptr);
        const int id = cell->MyDataFormJson->zerezivID;
        TapCell(*cell);
        EXPECT_TRUE(Worn(id));
        // State reads the opposite way to what one might expect: false while the cell's item is
        // worn, true while the cell is free to be picked.
        EXPECT_FALSE(cell->State);
        EXPECT_EQ(cell->MyImage()->sprite, cell->selectImage);
        // The slot map holds one cell per small equip type, keyed by that type, and points to the
        // game object of the cell now selected there.
        EXPECT_EQ(DataManager::Instance()->BodyGridChongTu().at(cell->MyDataFormJson->SmallEquipType), &cell->gameObject());

        TapCell(*cell);
        EXPECT_EQ(Worn(id), !GetParam().takenOff);
        EXPECT_EQ(cell->State, GetParam().takenOff);
        EXPECT_EQ(cell->MyImage()->sprite, GetParam().takenOff ? cell->noSelectImage : cell->selectImage);
        // An item taken off must also give up its slot entry. It is counted rather than read with
        // at(), which would throw once the entry is gone.
        EXPECT_EQ(DataManager::Instance()->BodyGridChongTu().count(cell->MyDataFormJson->SmallEquipType),
                  GetParam().takenOff ? 0u : 1u);
    });
}

// The top, the skirt and the shoes come off again; the fringe, back hair, face, body and coat stay
// on after the second tap.
INSTANTIATE_TEST_SUITE_P(Categories, CellTapTest,
                         ::testing::Values(TapCase{"top", BigEquipTypeID::ShangYi, true},
                                           TapCase{"skirt", BigEquipTypeID::BanShenQun, true},
                                           TapCase{"shoes", BigEquipTypeID::XieZi, true},
                                           TapCase{"fringe", BigEquipTypeID::LiuHai, false},
                                           TapCase{"back_hair", BigEquipTypeID::HouTouFa, false},
                                           TapCase{"face", BigEquipTypeID::WuGuan, false},
                                           TapCase{"body", BigEquipTypeID::ShenTi, false},
                                           TapCase{"coat", BigEquipTypeID::WaiTao, false}),
                         logintest::CaseName());

TEST_F(DressUpCellTest, ASecondSkirtReplacesTheFirstOnItsLayerAndTakesOverTheSlot) {
    Play([this] {
        AtDressUp();
        ChooseTab(BigEquipTypeID::BanShenQun);
        // Both cells are picked before either is tapped, since the skip counts unworn cells: after
        // the first tap, a skip of 1 would point one cell further.
        BodySmallItem* first = NotWorn(BigEquipTypeID::BanShenQun);
        BodySmallItem* second = NotWorn(BigEquipTypeID::BanShenQun, 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        TapCell(*first);
        // Counted once the first skirt is on, so a layer made for it is included and the second
        // skirt must reuse it.
        const std::size_t layers = DollRoot().childCount();
        TapCell(*second);
        // Destroyed layers leave at the frame's end, so the count is compared only after a step.
        test().Step();
        EXPECT_EQ(DollRoot().childCount(), layers) << "the layer is reused, none destroyed";
        EXPECT_TRUE(Worn(second->MyDataFormJson->zerezivID));
        EXPECT_FALSE(Worn(first->MyDataFormJson->zerezivID));
        // The replaced cell has to return to its free look by itself, though it was not the one
        // tapped.
        EXPECT_TRUE(first->State);
        EXPECT_EQ(first->MyImage()->sprite, first->noSelectImage);
        EXPECT_FALSE(second->State);
        EXPECT_EQ(DataManager::Instance()->BodyGridChongTu().at(second->MyDataFormJson->SmallEquipType),
                  &second->gameObject());
    });
}

// A bought copy of a worn item's cell: tapping it must not take off the layer it has just put on.
TEST_F(DressUpCellTest, TappingASecondCellOfTheWornItemKeepsTheLayerAndOnlyUnselectsTheFirst) {
    Play([this] {
        AtDressUp();
        ChooseTab(BigEquipTypeID::ShangYi);
        BodySmallItem* first = NotWorn(BigEquipTypeID::ShangYi);
        ASSERT_NE(first, nullptr);
        const int id = first->MyDataFormJson->zerezivID;
        TapCell(*first);
        // Made from the same data object, so both cells share one item id and one slot. Clearing
        // the old cell by id after dressing would strip the item just put on.
        const auto copy = AssetsManager::Instance()->CreateSmallItem(first->MyDataFormJson, true);
        ASSERT_TRUE(copy);
        auto* second = copy->GetComponent<BodySmallItem>();
        test().Step();
        TapCell(*second);
        test().Step();
        EXPECT_TRUE(Worn(id));
        // The item stays on the doll and only the selection moves: the first cell becomes free,
        // and the slot entry points to the second.
        EXPECT_TRUE(first->State);
        EXPECT_EQ(first->MyImage()->sprite, first->noSelectImage);
        EXPECT_FALSE(second->State);
        EXPECT_EQ(DataManager::Instance()->BodyGridChongTu().at(first->MyDataFormJson->SmallEquipType),
                  &second->gameObject());
    });
}

// The merge level stored before the start, and whether the skin with id 7 must be open at it.
struct CatCase {
    const char* name;
    int level;
    bool open;
};

class CatLockTest : public DressUpCellTest, public ::testing::WithParamInterface<CatCase> {};

// A cat skin opens at the merge game's level of its id: skin 7 at levels 7 and 6.
TEST_P(CatLockTest, ACatSkinOpensAtTheMergeLevelOfItsId) {
    Play([this] {
        AtDressUpWithMergeLevel(GetParam().level);
        ChooseTab(BigEquipTypeID::Cat);
        // A copy, so that changing the id below leaves the data of the existing cell alone.
        auto skin = std::make_shared<zereziv::BodyJsonObject>(*Cells(BigEquipTypeID::Cat).front()->MyDataFormJson);
        skin->zerezivID = 7;
        const auto made = AssetsManager::Instance()->CreateSmallItem(skin, true);
        ASSERT_TRUE(made);
        test().Step();
        auto& cell = *made->GetComponent<BodySmallItem>();
        engine::Transform* found = cell.transform().Find("lv");
        ASSERT_NE(found, nullptr);
        auto& lv = *found;
        EXPECT_FALSE(cell.Locked()) << "no lock mark either way";
        // The mask covers the cell while the skin is closed and the level label shows while it is
        // open, so exactly one of them is active.
        EXPECT_EQ(cell.mask->gameObject().activeSelf(), !GetParam().open);
        EXPECT_EQ(lv.gameObject().activeSelf(), GetParam().open);
        // Tapped in both cases: an open skin is put on, while a closed one answers with a message
        // and leaves the doll and the cell's state unchanged.
        TapCell(cell);
        if (GetParam().open) {
            EXPECT_EQ(lv.Find("Text")->gameObject().GetComponent<engine::Text>()->text, "7");
            EXPECT_TRUE(Worn(7));
            EXPECT_FALSE(cell.State);
        } else {
            EXPECT_EQ(cell.childImage->color, engine::Color::black()) << "a silhouette";
            EXPECT_FALSE(Worn(7));
            EXPECT_TRUE(cell.State);
            EXPECT_EQ(Toast(), "Reach level 7 in the merge game to unlock this cat");
        }
    });
}

// The two sides of the limit: level 7 just reaches skin 7, and level 6 falls one short.
INSTANTIATE_TEST_SUITE_P(Levels, CatLockTest,
                         ::testing::Values(CatCase{"level_7", 7, true}, CatCase{"level_6", 6, false}),
                         logintest::CaseName());

TEST_F(DressUpCellTest, TheClearConfirmationPutsTheDefaultHairBackAndTheLayersGoAtTheFramesEnd) {
    Play([this] {
        AtDressUp();
        // A top, a skirt, a coat past the transparent one, a fringe.
        const std::pair<BigEquipTypeID, std::size_t> outfit[] = {{BigEquipTypeID::ShangYi, 0},
                                                                 {BigEquipTypeID::BanShenQun, 0},
                                                                 {BigEquipTypeID::WaiTao, 1},
                                                                 {BigEquipTypeID::LiuHai, 0}};
        for (const auto& [category, skip] : outfit) {
            ChooseTab(category);
            BodySmallItem* cell = NotWorn(category, skip);
            ASSERT_NE(cell, nullptr);
            TapCell(*cell);
        }
        // Makes sure the outfit really added layers; otherwise the later return to the permanent
        // count would prove nothing.
        ASSERT_GT(DollRoot().childCount(), zereziv::ClearZereziv::PermanentLayers);
        // Neither layer may hold its default id yet, so that finding 899 and 991 after the clear
        // shows a real change.
        EXPECT_NE(LayerId("FrontHair"), 899);
        EXPECT_NE(LayerId("clothes"), 991);

        auto& confirmation = Node(Confirmation);
        // The confirmation is hidden by a scale of zero and shown by a scale of one, so the scale
        // tells whether it is open.
        EXPECT_EQ(confirmation.localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
        ASSERT_TRUE(Tap(ClearButton));
        EXPECT_EQ(confirmation.localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
        const auto text = [&](const char* path) {
            return confirmation.Find(path)->gameObject().GetComponent<engine::Text>()->text;
        };
        EXPECT_EQ(text("Image/Text"), "Take off everything and start again?");
        EXPECT_EQ(text("Image/Yes/Text"), "Yes");
        EXPECT_EQ(text("Image/No/Text"), "No");

        ASSERT_TRUE(Tap(std::string(Confirmation) + "/Image/No"));
        EXPECT_EQ(confirmation.localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_GT(DollRoot().childCount(), zereziv::ClearZereziv::PermanentLayers) << "No clears nothing";

        ASSERT_TRUE(Tap(ClearButton));
        // Called directly instead of through the Yes button, so that the layers can be counted
        // before the frame ends. The following step removes them.
        zereziv::ClearZereziv::_instance->Clear();
        EXPECT_GT(DollRoot().childCount(), zereziv::ClearZereziv::PermanentLayers) << "until the frame's end";
        test().Step();
        EXPECT_EQ(DollRoot().childCount(), zereziv::ClearZereziv::PermanentLayers);
        EXPECT_EQ(LayerId("backHair"), 990);
        EXPECT_EQ(LayerId("FrontHair"), 899);
        EXPECT_EQ(LayerId("clothes"), 991) << "the coat made transparent";

        // The confirm button clears and hides, as a player taps it.
        ChooseTab(BigEquipTypeID::ShangYi);
        // Dresses the doll again, so that Yes has something to clear.
        TapCell(*NotWorn(BigEquipTypeID::ShangYi, 1));
        ASSERT_TRUE(Tap(ClearButton));
        ASSERT_TRUE(Tap(std::string(Confirmation) + "/Image/Yes"));
        EXPECT_EQ(confirmation.localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
        // No step is needed here: after the tap on Yes the extra layers are already gone.
        EXPECT_EQ(DollRoot().childCount(), zereziv::ClearZereziv::PermanentLayers);
    });
}

TEST_F(DressUpCellTest, ACellWithoutItsPictureShowsAnEmptyImageAndSaysSoOnce) {
    Play([this] {
        AtDressUp();
        // Copies a real row and changes only its id, to one that has no thumbnail; the rest of the
        // data stays usable.
        auto row = std::make_shared<zereziv::BodyJsonObject>(*Cells(BigEquipTypeID::ShangYi).front()->MyDataFormJson);
        row->zerezivID = 4242;
        const auto made = AssetsManager::Instance()->CreateSmallItem(row, false);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->name(), "Cell4242");
        EXPECT_EQ(made->GetComponent<BodySmallItem>()->childImage->sprite, nullptr);
        // A missing picture must not stop the cell from being made. The exact text is matched and
        // counted, so a second report of the same cell would fail.
        EXPECT_EQ(Logged("AssetsManager: no picture \"SoureImage/store_zereziv_thumb/4242thumb\" for the cell of item 4242"),
                  1u);
    });
}

// The screen goes as with its scene: its pages leave the tab switch and the grids, its cells stop listening.
TEST_F(DressUpCellTest, AScreenThatIsGoneLeavesNoPageAndNoListenerBehind) {
    Play([this] {
        AtDressUp();
        // The pages must be registered first, or finding the map empty after the removal would
        // mean nothing.
        ASSERT_EQ(PanelManager::Instance()->EquipDic_Camvas.size(), 19u);
        world().Destroy(Node(Screen).gameObject());
        test().Step();
        EXPECT_TRUE(PanelManager::Instance()->EquipDic_Camvas.empty());
        EXPECT_TRUE(DataManager::Instance()->GridEquipToTransform().empty());
        // Both this broadcast and the ShowH5 call below come after the cells are destroyed, so a
        // listener still registered would be run for an object that is gone.
        zereziv::EventCenter::Broadcast(zereziv::EventType::UnlockItem, std::string(R"({"code":0,"data":{"id":804}})"));
        DataManager::Instance()->ShowH5(true);
        // With no grid left to hold it, a new cell is refused: the call gives back an empty result
        // even for an item that exists in the data.
        EXPECT_FALSE(AssetsManager::Instance()->CreateSmallItem(DataManager::Instance()->BodyJson().at(801), false));
    });
}

} // namespace
