/*
 * Checks how a dressed doll is cleared and how a copy is rebuilt from a saved outfit. The clear
 * test dresses the main doll, clears it by the confirm button or by a direct call that keeps the
 * clothes, and looks at the layers both in the same frame and one frame later. The clone test
 * builds a copy from one list, then clears and rebuilds it from a second list within a single
 * frame. The two clears differ: the main doll gets its default hair back, while a copy keeps what
 * its permanent layers show.
 */
#include "DollFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "zereziv/ClearZereziv.h"
#include "zereziv/CreateBody.h"

#include <vector>

namespace dolltest {
namespace {

using F = DollFixture;

class ClearFixture : public DollFixture {
protected:
    // The clear confirmation's confirm button, as the dress-up screen carries it.
    engine::Button& MakeConfirmButton() {
        // The canvas comes from the scene, so Boot must have loaded it before this is called.
        auto& canvas = test().Find("ZezevodOvivObject/DefaultCanvas")->transform();
        auto& yes = world().CreateObject("Yes", std::make_unique<engine::RectTransform>());
        yes.transform().SetParent(&canvas, false);
        yes.AddComponent<engine::Image>();
        auto& button = yes.AddComponent<engine::Button>();
        // Nothing here connects the press to the clear. The tests rely on this component to react
        // to the button on its own object.
        yes.AddComponent<zereziv::ClearZereziv>();
        return button;
    }
};

enum class How { ConfirmButton, KeepClothes };

struct ClearCase {
    std::string name{};
    // A plain function pointer, so only a lambda without captures fits. Null means there is
    // nothing to prepare.
    void (*prepare)() = nullptr;
    std::vector<int> before{};
    How how = How::ConfirmButton;
    // Children counted right after the clear, before a frame has passed: 801, 3 and 1402 on top of
    // the four permanent layers give 7.
    std::size_t layersSameFrame = 4;
    std::vector<Shown> shown{};
    std::vector<Overlays> overlays{};
    // Pairs of table row id and the colorId expected in that row after the clear.
    std::vector<std::pair<int, int>> rowCodes{};
    std::string logged{};
};

void PrintTo(const ClearCase& row, std::ostream* out) {
    *out << row.name;
}

class ClearTest : public ClearFixture, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, PutsTheDefaultHairBackAndTakesTheAddedLayersOff) {
    const auto& c = GetParam();
    Boot();
    // Runs after Boot, since the table it may change is filled there, and before any item is put
    // on or cleared.
    if (c.prepare != nullptr) {
        c.prepare();
    }
    auto& confirm = MakeConfirmButton();
    // The swatches, whose last one a clear that keeps the clothes clicks.
    test().StepSeconds(1.1);
    for (int id : c.before) {
        Put(id, Doll::Main);
    }
    if (c.how == How::ConfirmButton) {
        confirm.Press();
    } else {
        // With false the coat survives: 1002 keeps its picture and overlays, while the confirm
        // button turns it into 991. The added top 801 goes either way.
        zereziv::ClearZereziv::_instance->OnClickClear(Root(Doll::Main), false);
    }
    EXPECT_EQ(Root(Doll::Main).childCount(), c.layersSameFrame) << "layers go at the end of the frame";
    // The added layers are still children until this step. Whatever was put on, only the four
    // permanent ones may be left after it.
    test().Step();

    EXPECT_EQ(Root(Doll::Main).childCount(), 4u);
    for (const auto& s : c.shown) {
        Expect(s);
    }
    for (const auto& o : c.overlays) {
        Expect(o);
    }
    // Layers share the table rows, so a colour written through a layer would show up here.
    // Clearing must leave 302 at 4 and 604 at 7, and the default rows 990 and 899 at 18.
    for (const auto& [id, code] : c.rowCodes) {
        EXPECT_EQ(Row(id)->colorId, code) << "row " << id;
    }
    // The row that expects a log line has erased item 990 from the table, so looking it up with
    // Row(990) would throw. Only the log is checked there.
    if (c.logged.empty()) {
        EXPECT_EQ(Item(Doll::Main, "backHair").myJsonObject, Row(990)) << "the layer holds the table row";
        EXPECT_EQ(Item(Doll::Main, "FrontHair").myJsonObject, Row(899));
    } else {
        EXPECT_EQ(Logged(c.logged), 1u);
    }
}

// Overlays without pictures still keep their places above the layer, 91 and 92 over 90, 11 and 12
// over 10. Their colour is left unchecked.
const std::vector<Overlays> kUntintedHair = {{Doll::Main, "FrontHair", "", "", 91, 92, kNone},
                                             {Doll::Main, "backHair", "", "", 11, 12, kNone}};

// A coat and a body on the clothes layer are treated differently: 1002 is replaced by 991 at order
// 50, while 105 stays at 45. When default item 990 is missing, the back hair keeps 604 but the
// fringe is still reset to 899, so one missing item must not stop the rest of the clear.
INSTANTIATE_TEST_SUITE_P(
    Clears, ClearTest,
    ::testing::Values(ClearCase{.name = "OnlyPermanentLayersResetsTheHairAndDestroysNothing",
                                .before = {302, 604},
                                .shown = {{Doll::Main, "backHair", 990, F::Outfit(990, "img"), 10},
                                          {Doll::Main, "FrontHair", 899, F::Outfit(899, "img"), 90},
                                          {Doll::Main, "clothes", 101, F::Outfit(101, "img"), 45}},
                                .overlays = kUntintedHair,
                                .rowCodes = {{990, 18}, {899, 18}, {302, 4}, {604, 7}}},
                      ClearCase{.name = "AddedLayersGoAtTheEndOfTheFrame",
                                .before = {801, 3, 1402},
                                .layersSameFrame = 7,
                                .overlays = kUntintedHair},
                      ClearCase{.name = "ACoatBecomesTheTransparentItem",
                                .before = {1002},
                                .shown = {{Doll::Main, "clothes", 991, F::Outfit(991, "img"), 50}},
                                .overlays = {{Doll::Main, "clothes", "", "", 51, 52, kNone}},
                                .rowCodes = {{1002, 16}}},
                      ClearCase{.name = "ABodyOnClothesStays",
                                .before = {105},
                                .shown = {{Doll::Main, "clothes", 105, F::Outfit(105, "img"), 45}}},
                      ClearCase{.name = "KeepingTheClothesGivesTheHairTheLastSwatch",
                                .before = {302, 1002, 801},
                                .how = How::KeepClothes,
                                .layersSameFrame = 5,
                                .shown = {{Doll::Main, "clothes", 1002, F::Outfit(1002, "img"), 50}},
                                .overlays = {{Doll::Main, "FrontHair", "", "", 91, 92, kNone},
                                             {Doll::Main, "clothes", F::Outfit(1002, "white"),
                                              F::Outfit(1002, "line"), 51, 52, 16}},
                                .rowCodes = {{899, 18}}},
                      ClearCase{.name = "AMissingDefaultItemIsLoggedAndLeavesThatLayer",
                                .prepare = [] { zereziv::DataManager::Instance()->BodyJson().erase(990); },
                                .before = {604, 302},
                                .shown = {{Doll::Main, "backHair", 604, F::Outfit(604, "img"), 10},
                                          {Doll::Main, "FrontHair", 899, F::Outfit(899, "img"), 90}},
                                .logged = "ClearZereziv: the outfit table has no item 990"}),
    CaseName());

// A saved outfit as the server hands it back: records of their own, not the table rows.
std::vector<std::shared_ptr<zereziv::BodyJsonObject>> SavedOutfit(const std::vector<int>& ids) {
    // The order of the ids is kept because it decides the result: of two items for one slot, the
    // later one stays. The ids are read from the table, so Boot has to come first.
    std::vector<std::shared_ptr<zereziv::BodyJsonObject>> list;
    for (int id : ids) {
        list.push_back(std::make_shared<zereziv::BodyJsonObject>(*F::Row(id)));
    }
    return list;
}

struct CloneCase {
    std::string name{};
    // The outfit shown first, then the one the copy is rebuilt with in a single frame (clear, then build).
    std::vector<int> first{};
    std::vector<int> second{};
    std::size_t layers = 4;
    std::vector<Shown> shown{};
    std::vector<Overlays> overlays{};
};

void PrintTo(const CloneCase& row, std::ostream* out) {
    *out << row.name;
}

class CloneTest : public ClearFixture, public ::testing::WithParamInterface<CloneCase> {};

// The first list gets a frame of its own, so the second build meets a settled copy.
TEST_P(CloneTest, RebuildsTheCopyFromTheOutfitList) {
    const auto& c = GetParam();
    Boot();
    MakeCopy();
    auto& copy = Root(Doll::Copy);
    auto builder = zereziv::CreateBody::Instance();
    const auto first = SavedOutfit(c.first);
    builder->CreateAtTransform(first, copy);
    test().Step();
    const auto second = SavedOutfit(c.second);
    // No step may come between the clear and the build, as that is the case under test. If 803
    // were put on the cleared layer of 801 and went away with it at the end of the frame, 4 layers
    // would be left instead of 5.
    zereziv::ClearZereziv::CloneClear(copy);
    builder->CreateAtTransform(second, copy);
    test().Step();

    EXPECT_EQ(copy.childCount(), c.layers);
    for (const auto& s : c.shown) {
        Expect(s);
    }
    for (const auto& o : c.overlays) {
        Expect(o);
    }
    EXPECT_EQ(zereziv::BGCtr::_instance->CurrentBGJsonObject->zerezivID, 0)
        << "a copy never shows a background";
    // The main doll was never dressed, so its default fringe and four layers show that the copy
    // was changed alone.
    Expect(Shown{Doll::Main, "FrontHair", 899, Outfit(899, "img"), 90});
    EXPECT_EQ(Root(Doll::Main).childCount(), 4u);
    for (const auto* list : {&first, &second}) {
        for (const auto& record : *list) {
            EXPECT_NE(record, Row(record->zerezivID)) << "the copy shows the list's own records";
        }
    }
}

// In the first row 1702 adds no layer, 302 goes on the fringe, 801 adds a layer and 802 takes it
// over, which gives 4 + 1 = 5. The last row has an empty second list, so it shows what the clear
// alone leaves: 302 and 1002 stay, 801 and 3 go.
INSTANTIATE_TEST_SUITE_P(
    Copies, CloneTest,
    ::testing::Values(CloneCase{.name = "ABackgroundAddsNothingAndTheLaterItemOfASlotStays",
                                .second = {1702, 302, 801, 802},
                                .layers = 5,
                                .shown = {{Doll::Copy, "FrontHair", 302, F::Outfit(302, "img"), 90},
                                          {Doll::Copy, "#last", 802, F::Outfit(802, "img"), 40}},
                                .overlays = {{Doll::Copy, "FrontHair", F::Outfit(302, "white"),
                                              F::Outfit(302, "line"), 91, 92, 4}}},
                      CloneCase{.name = "AListWithoutAFringeKeepsThePreviousFringe",
                                .first = {302, 604, 801},
                                .second = {1001, 803},
                                .layers = 5,
                                .shown = {{Doll::Copy, "FrontHair", 302, F::Outfit(302, "img"), 90},
                                          {Doll::Copy, "backHair", 604, F::Outfit(604, "img"), 10},
                                          {Doll::Copy, "clothes", 1001, F::Outfit(1001, "img"), 50},
                                          {Doll::Copy, "#last", 803, F::Outfit(803, "img"), 40}}},
                      CloneCase{.name = "ClearingACopyKeepsItsPermanentLayers",
                                .first = {302, 1002, 801, 3},
                                .shown = {{Doll::Copy, "FrontHair", 302, F::Outfit(302, "img"), 90},
                                          {Doll::Copy, "clothes", 1002, F::Outfit(1002, "img"), 50}},
                                .overlays = {{Doll::Copy, "clothes", F::Outfit(1002, "white"),
                                              F::Outfit(1002, "line"), 51, 52, 16}}}),
    CaseName());

} // namespace
} // namespace dolltest
