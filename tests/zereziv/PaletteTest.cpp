/*
 * Boots the doll scene and checks that the palette builds one swatch for each type 0 row of the
 * colour table, and that pressing a swatch tints both hair layers of the main doll. PaletteTest
 * supplies the lookups and the hair check; InitColorTest reuses them for scripted timelines of
 * broadcasts, tints and expectations. Both depend on the clock: the palette is still empty after
 * Boot, so a test has to step about a second before it can index a swatch.
 */
#include "DollFixture.h"

#include "core/EventType.h"
#include "engine/ui/Button.h"
#include "zereziv/InitColor.h"
#include "zereziv/MyColor.h"

#include <algorithm>
#include <vector>

namespace dolltest {
namespace {

const char* const kPalette = "ZezevodOvivObject/DefaultCanvas/MainDressPanel/ColorPanel";

class PaletteTest : public DollFixture {
protected:
    engine::Transform& Palette() { return test().Find(kPalette)->transform(); }
    // The coloured picture sits on the swatch's first child, while the Button that Press uses sits
    // on the swatch itself. The index has to be below childCount.
    engine::Image& SwatchImage(std::size_t index) {
        return *Palette().GetChild(index).GetChild(0).gameObject().GetComponent<engine::Image>();
    }
    void Press(std::size_t index) {
        Palette().GetChild(index).gameObject().GetComponent<engine::Button>()->Press();
    }
    // The tint codes the palette offers, in table order.
    static std::vector<int> PaletteCodes() {
        // A code's position in this list is also the child index of its swatch, which is how the
        // click test finds the swatch to press.
        std::vector<int> codes;
        for (const auto& [rowId, row] : zereziv::DataManager::Instance()->ColorData()) {
            if (row.type == 0) {
                codes.push_back(rowId);
            }
        }
        return codes;
    }
    // Both hair layers of the main doll tinted with code, or (kNone) without overlays.
    void ExpectHair(int code) {
        // The tinted branch expects hair items 899 and 990, which the main doll wears after Boot,
        // so it holds only while no other hair has been put on.
        if (code == kNone) {
            Expect(Overlays{Doll::Main, "FrontHair", "", "", 91, 92, kNone});
            Expect(Overlays{Doll::Main, "backHair", "", "", 11, 12, kNone});
        } else {
            Expect(
                Overlays{Doll::Main, "FrontHair", Outfit(899, "white"), Outfit(899, "line"), 91, 92, code});
            Expect(Overlays{Doll::Main, "backHair", Outfit(990, "white"), Outfit(990, "line"), 11, 12, code});
        }
    }
};

TEST_F(PaletteTest, SwatchesFollowTheColourTableAndTintBothHairLayers) {
    Boot();
    ASSERT_EQ(Palette().childCount(), 0u) << "the swatches come a second after the palette's first frame";
    test().StepSeconds(1.0);
    const auto codes = PaletteCodes();
    // The sizes must match before the loop, which uses one index for both.
    ASSERT_EQ(Palette().childCount(), codes.size());
    const auto& palette = *Palette().gameObject().GetComponent<zereziv::MyColor>();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        EXPECT_EQ(SwatchImage(i).color, Colour(codes[i]));
        EXPECT_EQ(PathOf(SwatchImage(i).sprite), codes[i] == 18 ? "UI/color/noColor" : "UI/color/colorDot");
    }
    EXPECT_EQ(PathOf(palette.sprite), "UI/color/noColor");

    // Each click tints fringe and back hair with the swatch's code and writes it into both hair records.
    struct Click {
        int code;
        // The tint the overlays end with. It differs from code just for 18, which the records
        // store as 18 while the overlays disappear.
        int hair;
    } clicks[] = {{7, 7}, {12, 12}, {18, kNone}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.code);
        // The code has to be in codes: a missing one would give codes.size(), one past the last
        // swatch.
        const auto at = std::find(codes.begin(), codes.end(), click.code) - codes.begin();
        Press(static_cast<std::size_t>(at));
        ExpectHair(click.hair);
        EXPECT_EQ(Item(Doll::Main, "FrontHair").myJsonObject->colorId, click.code);
        EXPECT_EQ(Item(Doll::Main, "backHair").myJsonObject->colorId, click.code);
        Expect(Overlays{Doll::Main, "clothes", "", "", 46, 47, kNone});
    }
}

// What the test does next, after stepping `after` seconds.
enum class Do { Broadcast, TintHair, ExpectNoSwatches, ExpectTinted, ExpectReset };
struct Action {
    // Seconds to step first; 0.0 steps nothing, so the action follows the previous one within the
    // same frame.
    double after;
    Do what;
};

struct InitCase {
    std::string name{};
    std::vector<Action> actions{};
};

void PrintTo(const InitCase& row, std::ostream* out) {
    *out << row.name;
}

class InitColorTest : public PaletteTest, public ::testing::WithParamInterface<InitCase> {};

// The login's data arriving gives the hair the colour of the last swatch (the no-tint one), once.
TEST_P(InitColorTest, TheLoginDataClicksTheLastSwatchOnce) {
    Boot();
    const auto events = zereziv::EventManager::Instance();
    const auto tint = [&] {
        events->BodyColorChange(zereziv::BigEquipTypeID::LiuHai, 5, false);
        events->BodyColorChange(zereziv::BigEquipTypeID::HouTouFa, 5, false);
    };
    // Starting from tint 5 makes the later reset to no overlays a visible change.
    tint();
    for (const auto& action : GetParam().actions) {
        if (action.after > 0.0) {
            test().StepSeconds(action.after);
        }
        switch (action.what) {
        case Do::Broadcast:
            zereziv::EventCenter::Broadcast(zereziv::EventType::NetDataLoaded);
            break;
        case Do::TintHair:
            tint();
            break;
        case Do::ExpectNoSwatches:
            EXPECT_EQ(Palette().childCount(), 0u);
            break;
        case Do::ExpectTinted:
            ExpectHair(5);
            break;
        case Do::ExpectReset:
            ExpectHair(kNone);
            EXPECT_EQ(Item(Doll::Main, "FrontHair").myJsonObject->colorId, 18);
            EXPECT_TRUE(zereziv::InitColor::_instance->isInit);
            break;
        }
    }
}

// In the first case the broadcast at 0 s finds no swatches; at 1.5 s they exist but the hair still
// has tint 5, and at 2.1 s the retry has reset it. The second case waits 1.1 s, so the click lands
// without another step. The third tints again after the reset and broadcasts at 1.2 s; the 2.5 s
// wait outlasts the two-second retry, so a delayed second click would show up too.
INSTANTIATE_TEST_SUITE_P(Login, InitColorTest,
                         ::testing::Values(InitCase{.name = "BeforeTheSwatchesItTriesAgainTwoSecondsLater",
                                                    .actions = {{0.0, Do::ExpectNoSwatches},
                                                                {0.0, Do::Broadcast},
                                                                {1.5, Do::ExpectTinted},
                                                                {0.6, Do::ExpectReset}}},
                                           InitCase{
                                               .name = "OnceTheSwatchesExistItClicksAtOnce",
                                               .actions = {{1.1, Do::Broadcast}, {0.0, Do::ExpectReset}}},
                                           InitCase{.name = "ALaterLoginLeavesTheHairAsItIs",
                                                    .actions = {{1.1, Do::Broadcast},
                                                                {0.0, Do::ExpectReset},
                                                                {0.0, Do::TintHair},
                                                                {0.1, Do::Broadcast},
                                                                {2.5, Do::ExpectTinted}}}),
                         CaseName());

} // namespace
} // namespace dolltest
