/*
 * Puts items on the doll through the event manager and checks where each one lands. The
 * parameterised test runs one table row at a time: it boots the scene, dresses the main doll,
 * copies it if the row asks for a copy, puts the row's items on, steps a frame and compares
 * layers, overlays and background with the row. A second test sends items that cannot be put on
 * properly and counts the log lines they cause. Boot has to come first in both, because items are
 * looked up in the outfit table that it loads.
 */
#include "DollFixture.h"

#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace dolltest {
namespace {

// Fields a row leaves out keep the defaults given here, which describe the doll as the scene has
// it: four layers and no background worn. The rows use designated initializers, so they must name
// their fields in the order declared here.
struct PutOnCase {
    std::string name{};
    // Items put on the main doll before the copy is made, then the items put on the doll of the case.
    std::vector<int> before{};
    Doll doll = Doll::Main;
    std::vector<int> items{};
    // Children of the tested doll once all items are on. An item that needs a new layer raises the
    // count by one: 801 alone gives 5, while 3, 801 and 6 give 6, because 6 takes over the layer
    // of 3.
    std::size_t layers = 4;
    // Each entry names its own doll, so a row that dresses the copy can also check that the main
    // doll stayed as it was.
    std::vector<Shown> shown{};
    std::vector<Overlays> overlays{};
    // The doll background's record id and picture afterwards.
    int background = 0;
    std::string backgroundPicture = "SoureImage/store_zereziv_thumb/1701img";
    // An added layer's local position, when the last item adds one.
    std::optional<engine::Vector3> addedAt{};
    // The child count noted for the last item put on a layer, when checked.
    int handled = kNone;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PutOnCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PutOnCase& row, std::ostream* out) {
    *out << row.name;
}

class ChangeBodyImageTest : public DollFixture, public ::testing::WithParamInterface<PutOnCase> {};

TEST_P(ChangeBodyImageTest, PutsTheItemOnItsSlotOrAddsALayer) {
    const auto& c = GetParam();
    Boot();
    for (int id : c.before) {
        Put(id, Doll::Main);
    }
    // The copy is a snapshot of the main doll, so it is made after the items in before are on. It
    // must also exist before the first Put on Doll::Copy, which goes to the copy made last.
    if (c.doll == Doll::Copy) {
        MakeCopy();
    }
    for (int id : c.items) {
        Put(id, c.doll);
    }
    test().Step();

    EXPECT_EQ(Root(c.doll).childCount(), c.layers);
    // kNone skips the check and leaves 0 usable as an expectation: a lone background goes on no
    // layer and expects 0. A first skin expects 4 although the doll ends with 5 children.
    if (c.handled != kNone) {
        EXPECT_EQ(zereziv::PlayerManager::Instance->ChildCount, c.handled)
            << "counted before a layer is added";
    }
    for (const auto& s : c.shown) {
        Expect(s);
    }
    for (const auto& o : c.overlays) {
        Expect(o);
    }
    // Checked for every row, since an item meant for a layer must leave id 0 and picture 1701img
    // alone. In the row that puts 1702 on a copy, the 1703 worn before has to stay.
    const auto& bg = zereziv::BGCtr::_instance.Value();
    EXPECT_EQ(bg.CurrentBGJsonObject->zerezivID, c.background);
    EXPECT_EQ(PathOf(bg.bodyBgSprite->sprite), c.backgroundPicture);
    // Set this only where the last item adds a layer, because #last and c.items.back() are then
    // the same item. After 3, 801, 6 the last child still holds 801, so that row leaves it unset.
    if (c.addedAt) {
        const auto& added = Layer(c.doll, "#last");
        EXPECT_EQ(added.localPosition(), *c.addedAt);
        EXPECT_EQ(added.localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(Item(c.doll, "#last").myJsonObject, Row(c.items.back()))
            << "the layer holds the shared row";
    }
}

using F = DollFixture;

// Overlays are drawn just above their layer: order 90 gives 91 for white and 92 for line, and 50
// gives 51 and 52. Item 105 put over coat 1002 moves the layer to 45 but leaves the overlays at 51
// and 52, with the coat's pictures and tint code 16. Untinted fringe 301 after 302 empties the
// overlay pictures and keeps their orders.
INSTANTIATE_TEST_SUITE_P(
    Items, ChangeBodyImageTest,
    ::testing::Values(PutOnCase{.name = "FringeSwapsFrontHairInPlaceWithItsTint",
                                .items = {302},
                                .shown = {{Doll::Main, "FrontHair", 302, F::Outfit(302, "img"), 90}},
                                .overlays = {{Doll::Main, "FrontHair", F::Outfit(302, "white"),
                                              F::Outfit(302, "line"), 91, 92, 4}},
                                .handled = 4},
                      PutOnCase{.name = "UntintedFringeTakesTheOverlaysOff",
                                .items = {302, 301},
                                .shown = {{Doll::Main, "FrontHair", 301, F::Outfit(301, "img"), 90}},
                                .overlays = {{Doll::Main, "FrontHair", "", "", 91, 92, 4}}},
                      PutOnCase{.name = "BackHairSwapsBackHair",
                                .items = {604},
                                .shown = {{Doll::Main, "backHair", 604, F::Outfit(604, "img"), 10}},
                                .overlays = {{Doll::Main, "backHair", F::Outfit(604, "white"),
                                              F::Outfit(604, "line"), 11, 12, 7},
                                             {Doll::Main, "FrontHair", "", "", 91, 92, kNone}}},
                      PutOnCase{.name = "CoatReplacesClothesAndTintsAboveItsBase",
                                .items = {1002},
                                .shown = {{Doll::Main, "clothes", 1002, F::Outfit(1002, "img"), 50}},
                                .overlays = {{Doll::Main, "clothes", F::Outfit(1002, "white"),
                                              F::Outfit(1002, "line"), 51, 52, 16}}},
                      PutOnCase{.name = "BodyOnClothesIsNotTintedAndKeepsTheCoatsOverlays",
                                .items = {1002, 105},
                                .shown = {{Doll::Main, "clothes", 105, F::Outfit(105, "img"), 45}},
                                .overlays = {{Doll::Main, "clothes", F::Outfit(1002, "white"),
                                              F::Outfit(1002, "line"), 51, 52, 16}}},
                      PutOnCase{.name = "CatSkinAddsALayerBesideTheDoll",
                                .items = {3},
                                .layers = 5,
                                .shown = {{Doll::Main, "#last", 3, "UI/Source/skin/3", 100}},
                                .addedAt = engine::Vector3(3.0f, -4.0f, 0.0f),
                                .handled = 4},
                      PutOnCase{.name = "TopAddsALayerAtTheOrigin",
                                .items = {801},
                                .layers = 5,
                                .shown = {{Doll::Main, "#last", 801, F::Outfit(801, "img"), 40}},
                                .addedAt = engine::Vector3(0.0f, 0.0f, 0.0f)},
                      PutOnCase{.name = "ASecondItemOfTheSlotReplacesTheAddedLayer",
                                .items = {3, 801, 6},
                                .layers = 6,
                                .shown = {{Doll::Main, "#4", 6, "UI/Source/skin/6", 100},
                                          {Doll::Main, "#5", 801, F::Outfit(801, "img"), 40}},
                                .handled = 6},
                      PutOnCase{.name = "BackgroundGoesToTheBackgroundImage",
                                .items = {1702},
                                .shown = {{Doll::Main, "FrontHair", 899, F::Outfit(899, "img"), 90}},
                                .background = 1702,
                                .backgroundPicture = F::Outfit(1702, "img"),
                                .handled = 0},
                      PutOnCase{.name = "CopyFringeTintsTheCopyOnly",
                                .doll = Doll::Copy,
                                .items = {302},
                                .shown = {{Doll::Copy, "FrontHair", 302, F::Outfit(302, "img"), 90},
                                          {Doll::Main, "FrontHair", 899, F::Outfit(899, "img"), 90}},
                                .overlays = {{Doll::Copy, "FrontHair", F::Outfit(302, "white"),
                                              F::Outfit(302, "line"), 91, 92, 4},
                                             {Doll::Main, "FrontHair", "", "", 91, 92, kNone}}},
                      PutOnCase{.name = "CopyCoatTintsTheCopyOnly",
                                .doll = Doll::Copy,
                                .items = {1002},
                                .shown = {{Doll::Copy, "clothes", 1002, F::Outfit(1002, "img"), 50},
                                          {Doll::Main, "clothes", 101, F::Outfit(101, "img"), 45}},
                                .overlays = {{Doll::Copy, "clothes", F::Outfit(1002, "white"),
                                              F::Outfit(1002, "line"), 51, 52, 16},
                                             {Doll::Main, "clothes", "", "", 46, 47, kNone}}},
                      PutOnCase{.name = "BackgroundOnACopyChangesNothing",
                                .before = {1703},
                                .doll = Doll::Copy,
                                .items = {1702},
                                .shown = {{Doll::Copy, "FrontHair", 899, F::Outfit(899, "img"), 90}},
                                .background = 1703,
                                .backgroundPicture = F::Outfit(1703, "img")},
                      PutOnCase{.name = "CopyLayersAreAddedToTheCopy",
                                .doll = Doll::Copy,
                                .items = {801},
                                .layers = 5,
                                .shown = {{Doll::Copy, "#last", 801, F::Outfit(801, "img"), 40}},
                                .addedAt = engine::Vector3(0.0f, 0.0f, 0.0f)}),
    CaseName());

class UnusableItemTest : public DollFixture {};

// What cannot be put on is reported in one line, and the doll stays whole.
TEST_F(UnusableItemTest, IsReportedInOneLine) {
    Boot();
    // Built by hand because no table row is wanted here. The id 4242 comes back in the log line,
    // and 40 comes back as the drawing order of the layer that is added.
    auto unknown = std::make_shared<zereziv::BodyJsonObject>();
    unknown->zerezivID = 4242;
    unknown->BigEquipTypeID = zereziv::BigEquipTypeID::ShangYi;
    unknown->SmallEquipType = 8;
    unknown->layerIndex01 = 40;
    struct Odd {
        const char* name;
        std::shared_ptr<zereziv::BodyJsonObject> record;
        bool toDoll;
        std::size_t layers;
        std::string logged;
    } odds[] = {
        {"an item without a picture shows an empty layer", unknown, true, 5,
         "PlayerManager.ChangeBodyImage: item 4242 has no picture"},
        {"no item", nullptr, true, 5, "PlayerManager.ChangeBodyImage: no item or no doll to put it on"},
        {"no doll", Row(801), false, 5, "PlayerManager.ChangeBodyImage: no item or no doll to put it on"},
    };
    // The rows share one doll and run in order. The first adds the fifth layer, and the other two
    // must leave the count at 5.
    for (const auto& odd : odds) {
        SCOPED_TRACE(odd.name);
        // The last two rows expect the same text, so only the growth of the count tells whether
        // this row logged its own line.
        const auto before = Logged(odd.logged);
        // Called directly because Put can pass neither a null record nor a null doll.
        zereziv::EventManager::Instance()->CreateBodyItemAtTransform(
            odd.record, odd.toDoll ? &Root(Doll::Main) : nullptr, false);
        test().Step();
        EXPECT_EQ(Logged(odd.logged), before + 1);
        EXPECT_EQ(Root(Doll::Main).childCount(), odd.layers);
    }
    // The last child is still the layer of item 4242: it exists and has its order, but shows no
    // sprite.
    EXPECT_EQ(Own(Doll::Main, "#last").sprite, nullptr);
    EXPECT_EQ(Own(Doll::Main, "#last").sortingOrder(), 40);
}

} // namespace
} // namespace dolltest
