/*
 * Sends colour events to the dolls and checks which overlays, items and table rows change. Each
 * TintCase is pure data, and the single test body plays it in a fixed order: boot, adjust the
 * tables, dress the main doll, make the copy, send the tints, step one frame, then compare. The
 * expectations cover three separate things, because a tint can change the picture without changing
 * the row, or swap the item altogether. Everything goes through the same EventManager call that a
 * palette click's effect is compared with elsewhere by its overlays.
 */
#include "DollFixture.h"

#include "zereziv/records/BigEquipTypeID.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace dolltest {
namespace {

using zereziv::BigEquipTypeID;

// One colour event: a category, a tint code and whether it is meant for a doll copy.
struct Tint {
    BigEquipTypeID category;
    // Two codes are special. Code 18 takes the hair overlays off and is stored in the hair rows.
    // Code 19 depends on the category: on hair the overlays stay, in row 19's colour, and the row
    // gets 19; on a coat the worn item is replaced by item 991 and the coat's own row keeps its
    // code.
    std::int16_t code;
    // The copy case sends fringe tint 5 and coat tint 19 with true, then fringe tint 9 with false.
    // The copy still shows clothes 101 and no fringe overlays, while the main doll's fringe ends
    // with 9.
    bool isClone;
};

struct TintCase {
    std::string name{};
    // Run once the tables are loaded, before anything is put on.
    void (*prepare)() = nullptr;
    // Items put on the main doll first; then the copy is made when asked for.
    std::vector<int> before{};
    bool copy = false;
    std::vector<Tint> tints{};
    // An empty list here, or in overlays and rowCodes, checks nothing, so a case names just the
    // layers and rows it is about.
    std::vector<Shown> shown{};
    std::vector<Overlays> overlays{};
    // Table rows and the tint code each holds afterwards.
    std::vector<std::pair<int, int>> rowCodes{};
    // A line logged once.
    std::string logged{};
};

void PrintTo(const TintCase& row, std::ostream* out) {
    *out << row.name;
}

class TintTest : public DollFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TheColourEventTintsTheLayersItIsMeantFor) {
    const auto& c = GetParam();
    Boot();
    // This has to run after Boot, which loads the tables, and before Put, so that the item is put
    // on with the changed row. A layer number changed later might not reach the doll.
    if (c.prepare != nullptr) {
        c.prepare();
    }
    for (int id : c.before) {
        Put(id, Doll::Main);
    }
    // The copy is made before the tints go out, so it is present when the events arrive and can be
    // seen to ignore them.
    if (c.copy) {
        MakeCopy();
    }
    const auto events = zereziv::EventManager::Instance();
    for (const auto& tint : c.tints) {
        events->BodyColorChange(tint.category, tint.code, tint.isClone);
    }
    // One frame passes after the whole list of tints, so the checks see the end state and not the
    // effect of each event.
    test().Step();

    for (const auto& s : c.shown) {
        Expect(s);
    }
    for (const auto& o : c.overlays) {
        Expect(o);
    }
    for (const auto& [id, code] : c.rowCodes) {
        EXPECT_EQ(Row(id)->colorId, code) << "row " << id;
    }
    // An empty text means the case makes no claim about the log; otherwise the line must appear
    // exactly once, so a repeated message fails as well.
    if (!c.logged.empty()) {
        EXPECT_EQ(Logged(c.logged), 1u);
    }
}

using F = DollFixture;
constexpr auto Fringe = BigEquipTypeID::LiuHai;
constexpr auto BackHair = BigEquipTypeID::HouTouFa;
constexpr auto Coat = BigEquipTypeID::WaiTao;

// Normal overlays lie directly above their item: coat 1002 is drawn at 50, its white layer at 51
// and its line art at 52. Without a coat, clothes shows body 101 at 45, and coat tints 5 and 19
// both leave it alone. A back hair tint of 5 reaches item 990 but leaves fringe 302 at its own 4.
// Unknown code 77 also leaves 302 at 4, in the picture and in the row.
INSTANTIATE_TEST_SUITE_P(
    Codes, TintTest,
    ::testing::Values(TintCase{.name = "PaletteColourTintsBothHairLayersAndWritesTheirRows",
                               .before = {302, 604, 1002},
                               .tints = {{Fringe, 7, false}, {BackHair, 7, false}},
                               .overlays = {{Doll::Main, "FrontHair", F::Outfit(302, "white"),
                                             F::Outfit(302, "line"), 91, 92, 7},
                                            {Doll::Main, "backHair", F::Outfit(604, "white"),
                                             F::Outfit(604, "line"), 11, 12, 7},
                                            {Doll::Main, "clothes", F::Outfit(1002, "white"),
                                             F::Outfit(1002, "line"), 51, 52, 16}},
                               .rowCodes = {{302, 7}, {604, 7}, {1002, 16}}},
                      TintCase{.name = "NoTintTakesBothHairOverlaysOffAndLeavesTheCoat",
                               .before = {302, 604, 1002},
                               .tints = {{Fringe, 18, false}, {BackHair, 18, false}},
                               .overlays = {{Doll::Main, "FrontHair", "", "", 91, 92, kNone},
                                            {Doll::Main, "backHair", "", "", 11, 12, kNone},
                                            {Doll::Main, "clothes", F::Outfit(1002, "white"),
                                             F::Outfit(1002, "line"), 51, 52, 16}},
                               .rowCodes = {{302, 18}, {604, 18}, {1002, 16}}},
                      TintCase{.name = "ClearCodeOnHairKeepsTheOverlaysInRow19sColour",
                               .before = {302},
                               .tints = {{Fringe, 19, false}},
                               .overlays = {{Doll::Main, "FrontHair", F::Outfit(302, "white"),
                                             F::Outfit(302, "line"), 91, 92, 19}},
                               .rowCodes = {{302, 19}}},
                      TintCase{.name = "ClearCodeTurnsACoatIntoTheTransparentItem",
                               .before = {1002},
                               .tints = {{Coat, 19, false}},
                               .shown = {{Doll::Main, "clothes", 991, F::Outfit(991, "img"), 50}},
                               .overlays = {{Doll::Main, "clothes", "", "", 51, 52, 19}},
                               .rowCodes = {{1002, 16}, {991, 18}}},
                      TintCase{.name = "ACoatWithoutBaseDrawsItsOverlaysAt500And501",
                               .prepare =
                                   [] {
                                       // With layerIndex02 at 0, the overlays are expected at the
                                       // fixed orders 500 and 501 instead of next to the item. The
                                       // tint shows as 5 on them, yet row 1001 holds 18
                                       // afterwards.
                                       F::Row(1001)->layerIndex02 = 0;
                                       // A distinctive number: the item itself must appear at 77,
                                       // and overlays placed relative to it would be at 78 and 79,
                                       // so the two rules can't be confused.
                                       F::Row(1001)->layerIndex01 = 77;
                                   },
                               .before = {1001},
                               .tints = {{Coat, 5, false}},
                               .shown = {{Doll::Main, "clothes", 1001, F::Outfit(1001, "img"), 77}},
                               .overlays = {{Doll::Main, "clothes", F::Outfit(1001, "white"),
                                             F::Outfit(1001, "line"), 500, 501, 5}},
                               .rowCodes = {{1001, 18}}},
                      TintCase{.name = "ACoatTintIsIgnoredWhileClothesShowsABody",
                               .tints = {{Coat, 5, false}, {Coat, 19, false}},
                               .shown = {{Doll::Main, "clothes", 101, F::Outfit(101, "img"), 45}},
                               .overlays = {{Doll::Main, "clothes", "", "", 46, 47, kNone}}},
                      TintCase{.name = "ACategoryReachesOnlyItsOwnLayer",
                               .before = {302},
                               .tints = {{BackHair, 5, false}},
                               .overlays = {{Doll::Main, "FrontHair", F::Outfit(302, "white"),
                                             F::Outfit(302, "line"), 91, 92, 4},
                                            {Doll::Main, "backHair", F::Outfit(990, "white"),
                                             F::Outfit(990, "line"), 11, 12, 5}},
                               .rowCodes = {{302, 4}}},
                      TintCase{.name = "ACopysControllersIgnoreTheEvent",
                               .copy = true,
                               .tints = {{Fringe, 5, true}, {Coat, 19, true}, {Fringe, 9, false}},
                               .shown = {{Doll::Copy, "clothes", 101, F::Outfit(101, "img"), 45}},
                               .overlays = {{Doll::Copy, "FrontHair", "", "", 91, 92, kNone},
                                            {Doll::Main, "FrontHair", F::Outfit(899, "white"),
                                             F::Outfit(899, "line"), 91, 92, 9}}},
                      TintCase{.name = "AnUnknownCodeIsLoggedAndWritesNothing",
                               .before = {302},
                               .tints = {{Fringe, 77, false}},
                               .overlays = {{Doll::Main, "FrontHair", F::Outfit(302, "white"),
                                             F::Outfit(302, "line"), 91, 92, 4}},
                               .rowCodes = {{302, 4}},
                               .logged = "The colour table has no tint code 77"},
                      TintCase{.name = "AMissingTransparentItemIsLoggedAndKeepsTheCoat",
                               .prepare = [] { zereziv::DataManager::Instance()->BodyJson().erase(991); },
                               .before = {1002},
                               .tints = {{Coat, 19, false}},
                               .shown = {{Doll::Main, "clothes", 1002, F::Outfit(1002, "img"), 50}},
                               .rowCodes = {{1002, 16}},
                               .logged = "BodyColorCtr: the outfit table has no transparent item 991"}),
    CaseName());

} // namespace
} // namespace dolltest
