// The dress-up screen opened from the hub: the doll in view, a page per tab, the tab switch and the slide
// button.
#include "DressUpFixture.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "features/dressup/ButtonSpriteChange.h"
#include "features/dressup/ScrollItem.h"
#include "features/dressup/SelectButton.h"

#include <string>
#include <vector>

namespace {

using dressuptest::BigEquipTypeID;
using dressuptest::DataManager;
using dressuptest::DressUpFixture;
using zereziv::ButtonSpriteChange;
using zereziv::MainDressPanel;
using zereziv::PanelManager;
using zereziv::PanelType;

// The strip's tabs from its start, then the saved-outfits tab beside the shop button.
const std::vector<BigEquipTypeID> kTabs = {
    BigEquipTypeID::ShangYi,    BigEquipTypeID::BanShenQun, BigEquipTypeID::KuZi,
    BigEquipTypeID::WaiTao,     BigEquipTypeID::WaZi,       BigEquipTypeID::XieZi,
    BigEquipTypeID::BaoBao,     BigEquipTypeID::ZhuangBan,  BigEquipTypeID::LiuHai,
    BigEquipTypeID::HouTouFa,   BigEquipTypeID::WuGuan,     BigEquipTypeID::LianShangZhuangShi,
    BigEquipTypeID::Lian1,      BigEquipTypeID::Lian2,      BigEquipTypeID::Lian3,
    BigEquipTypeID::ShenTi,     BigEquipTypeID::BeiJing,    BigEquipTypeID::Cat,
    BigEquipTypeID::None};

// Reaches the slide button in two ways: Slide() gives the component, whose state the tests read or
// set, and SlidePath gives the object for a tap through the pointer.
class DressUpScreenTest : public DressUpFixture {
protected:
    static ButtonSpriteChange& Slide() {
        // The tag lookup is dereferenced at once, so this needs the scene started by AtHub or
        // AtDressUp.
        return *engine::GameObject::FindWithTag("poston")->GetComponent<ButtonSpriteChange>();
    }
    static constexpr const char* SlidePath =
        "ZezevodOvivObject/DefaultCanvas/MainDressPanel/Static/Scroll/DownSpace/Slide";
};

TEST_F(DressUpScreenTest, TheHubButtonMovesTheHubOutAndBringsTheScreenAndTheDollIntoView) {
    Play([this] {
        // AtHub rather than AtDressUp, because the parked position can be read only before the
        // screen is opened.
        AtHub();
        auto& screen = dynamic_cast<engine::RectTransform&>(Node(Screen));
        EXPECT_EQ(screen.anchoredPosition().x, MainDressPanel::ParkedX) << "parked beside the screen";
        ASSERT_TRUE(Tap(HubPath("bg/ZerezIv")));
        ASSERT_EQ(Top(), PanelType::Dress);
        // The reference taken before the tap is read again, so this shows that the same screen
        // object has moved into view.
        EXPECT_EQ(screen.anchoredPosition().x, 0.0f);
        EXPECT_EQ(dynamic_cast<engine::RectTransform&>(Hub().transform()).anchoredPosition().x,
                  zereziv::StartPanel::OffScreenX);

        EXPECT_EQ(DollRoot().localPosition(), engine::Vector3(0.0f, 250.0f, 0.0f));
        EXPECT_EQ(Slide().bodyPos.Get(), &DollRoot()) << "the slide button moves the doll";
        for (const char* part : {"MainDressPanel/Player/FrontHair", "MainDressPanel/PlayerBG", "MainDressPanel/ColorPanel"}) {
            // The point is empty when the object has no place on the screen, hence the ASSERT
            // before it is read. Both bounds are inclusive: x from 0 to 1080, y from 0 to 1920.
            const auto point =
                engine::PointerInjector::ScreenPointOf(Node(std::string("ZezevodOvivObject/DefaultCanvas/") + part).gameObject());
            ASSERT_TRUE(point) << part;
            EXPECT_GE(point->x, 0.0f) << part;
            EXPECT_LE(point->x, 1080.0f) << part;
            EXPECT_GE(point->y, 0.0f) << part;
            EXPECT_LE(point->y, 1920.0f) << part;
        }
        // No tab has been tapped yet, so None comes from opening the screen itself.
        EXPECT_EQ(PanelManager::Instance()->CurrentType(), BigEquipTypeID::None) << "the saved outfits first";
        EXPECT_EQ(PageAlpha(BigEquipTypeID::None), 1.0f);
        EXPECT_EQ(Cells(BigEquipTypeID::ShangYi).size(), 3u) << "the login built the free tops";
        EXPECT_EQ(Cells(BigEquipTypeID::ShangYi, false).size(), 2u) << "and the locked ones shown in the shop";
    });
}

TEST_F(DressUpScreenTest, EachTabShowsItsOwnPageAndHidesTheOthers) {
    Play([this] {
        AtDressUp();
        // Each of the 19 tabs is chosen once and all 19 pages are read after it, 361 alpha checks
        // in all. A page left visible by an earlier choice would therefore show up.
        for (const BigEquipTypeID tab : kTabs) {
            // The trace names the chosen tab in a failure, and the message inside the inner loop
            // names the page that was wrong.
            SCOPED_TRACE(engine::EnumToString(tab));
            ChooseTab(tab);
            EXPECT_EQ(PanelManager::Instance()->CurrentType(), tab);
            for (const BigEquipTypeID other : kTabs) {
                EXPECT_EQ(PageAlpha(other), other == tab ? 1.0f : 0.0f) << engine::EnumToString(other);
            }
        }
    });
}

TEST_F(DressUpScreenTest, ATabChangeSwitchesThePageOnceAndAsksForAnInterstitialTwice) {
    Play([this] {
        AtDressUp();
        // The tops are chosen first so that the change under test goes from one clothes page to
        // another, not from the saved outfits.
        ChooseTab(BigEquipTypeID::ShangYi);
        const std::string topOff = "Not built yet: the banner advert; an interstitial as the tab \"上衣\" goes off skipped";
        const std::string trousersOn =
            "Not built yet: the banner advert; an interstitial as the tab \"裤子\" goes on skipped";
        // Neither line may be in the log yet. With the sum at 0, the counts of 1 below belong to
        // the single change from ShangYi to KuZi.
        ASSERT_EQ(Logged(topOff) + Logged(trousersOn), 0u);
        ChooseTab(BigEquipTypeID::KuZi);
        // One change touches two tabs, and each asks for its own advert: the one going off and the
        // one going on. The page switch still happens once, with ShangYi as the type before and
        // KuZi as the current one.
        EXPECT_EQ(Logged(topOff), 1u);
        EXPECT_EQ(Logged(trousersOn), 1u);
        const auto pages = PanelManager::Instance();
        EXPECT_EQ(pages->beforeType, BigEquipTypeID::ShangYi);
        EXPECT_EQ(pages->currentType, BigEquipTypeID::KuZi);
        EXPECT_EQ(PageAlpha(BigEquipTypeID::ShangYi), 0.0f);
        EXPECT_EQ(PageAlpha(BigEquipTypeID::KuZi), 1.0f);
        EXPECT_EQ(Logged("Not built yet: the room editor; sliding the hair palette out skipped"), 1u);
        // LiuHai needs the hair palette, so this change logs it sliding in, where the step to KuZi
        // had logged it sliding out.
        ChooseTab(BigEquipTypeID::LiuHai);
        EXPECT_EQ(Logged("Not built yet: the room editor; sliding the hair palette in skipped"), 1u);
    });
}

// One run of the slide rule: whether the strip is slid down before the tab is chosen, and whether
// it must be up afterwards. The name labels the row.
struct SlideCase {
    const char* name;
    BigEquipTypeID tab;
    bool slidDown;
    bool upAfter;
};

// Takes the slide helpers from the screen test and its row from the parameter interface, so one
// test body serves all the cases.
class SlideRuleTest : public DressUpScreenTest, public ::testing::WithParamInterface<SlideCase> {};

// The second and the fifth tab of the strip, with the strip slid down or not.
TEST_P(SlideRuleTest, FromTheFourthTabOnAChosenTabBringsASlidDownStripBackUp) {
    Play([this] {
        AtDressUp();
        auto& slide = Slide();
        auto* smallButtons = engine::GameObject::Find(std::string(Screen) + "/Static/SmallButton");
        ASSERT_NE(smallButtons, nullptr);
        // The strip starts up, so only the slid-down rows tap the button. The checks inside prove
        // the starting state before the rule itself is tried.
        if (GetParam().slidDown) {
            ASSERT_TRUE(Tap(SlidePath));
            // The doll's height is read only after 0.3 seconds of frames, which give the slide
            // time to finish.
            test().StepSeconds(0.3);
            // State is true while the strip is up. Slid down, the doll stands at BodyDownY, the
            // small buttons are inactive and the button wears its other sprite.
            EXPECT_FALSE(slide.State);
            EXPECT_FLOAT_EQ(DollRoot().localPosition().y, ButtonSpriteChange::BodyDownY);
            EXPECT_FALSE(smallButtons->activeSelf());
            EXPECT_EQ(slide.image->sprite, slide.shen);
        }
        ChooseTab(GetParam().tab);
        test().StepSeconds(0.3);
        // One flag decides all three results: the state, the doll's height and the small buttons
        // must agree, whether or not the strip moved.
        EXPECT_EQ(slide.State, GetParam().upAfter);
        EXPECT_FLOAT_EQ(DollRoot().localPosition().y,
                        GetParam().upAfter ? ButtonSpriteChange::BodyUpY : ButtonSpriteChange::BodyDownY);
        EXPECT_EQ(smallButtons->activeSelf(), GetParam().upAfter);

    });
}

// BanShenQun is second in the strip, before the fourth tab, so a slid-down strip stays down. WaZi
// is fifth, so it brings the strip up, and leaves it up when it was up already.
INSTANTIATE_TEST_SUITE_P(Tabs, SlideRuleTest,
                         ::testing::Values(
                             SlideCase{"second_tab_slid_down", BigEquipTypeID::BanShenQun, true, false},
                             SlideCase{"fifth_tab_slid_down", BigEquipTypeID::WaZi, true, true},
                             SlideCase{"fifth_tab_up", BigEquipTypeID::WaZi, false, true}),
                         logintest::CaseName());

// The tutorial finds its targets on this screen by these paths under the default canvas, and draws its
// object inside "MainDressPanel/Static", which carries a canvas for it.
TEST_F(DressUpScreenTest, TheTutorialsTargetsAreWhereItLooksForThem) {
    Play([this] {
        AtDressUp();
        // The paths below are relative to this canvas, so the search starts from it and not from
        // the scene's root.
        auto& canvas = Node("ZezevodOvivObject/DefaultCanvas");
        for (const char* path :
             {"MainDressPanel/Static/Scroll/DownSpace/itemHorizontalPanel/Scroll View/Viewport/Content/Image/SelectButton_shangyi",
              "MainDressPanel/Static/Scroll/DownSpace/VerticalScroll/itemPanel (7)/Scroll View/Viewport/Content",
              "MainDressPanel/Static/Scroll/DownSpace/itemHorizontalPanel/SelectStore",
              "MainDressPanel/Static/Scroll/DownSpace/itemHorizontalPanel/Image/SelectButton_SelectSave",
              "MainDressPanel/Static/SmallButton/ListButton", "MainDressPanel/Static/SmallButton/List/SaveBody/p",
              "MainDressPanel/Static/SmallButton/List/ScreenShot/p"}) {
            // EXPECT keeps the loop going, so one run reports every path that is missing.
            EXPECT_NE(canvas.Find(path), nullptr) << path;
        }
        auto* tops = canvas.Find("MainDressPanel/Static/Scroll/DownSpace/itemHorizontalPanel/Scroll View/Viewport/Content/Image/"
                                 "SelectButton_shangyi");
        ASSERT_NE(tops, nullptr);
        // A path that resolves is not enough: the tab found there, and page 7 below, must both
        // carry ShangYi, or the tutorial would point at another category.
        EXPECT_EQ(tops->gameObject().GetComponent<zereziv::SelectButton>()->myEquipType, BigEquipTypeID::ShangYi);
        auto& topsPage = *canvas.Find("MainDressPanel/Static/Scroll/DownSpace/VerticalScroll/itemPanel (7)");
        EXPECT_EQ(topsPage.gameObject().GetComponent<zereziv::ScrollItem>()->myEquipType, BigEquipTypeID::ShangYi);
        EXPECT_FALSE(topsPage.Find("Scroll View/Viewport/Content")->children().empty()) << "a first cell to point at";
        EXPECT_NE(canvas.Find("MainDressPanel/Static")->gameObject().GetComponent<engine::Canvas>(), nullptr);
    });
}

// The mini-game centre's button follows the slide only while the publisher offers the centre.
TEST_F(DressUpScreenTest, TheSlideLeavesTheMiniGameButtonAloneUnlessTheCentreIsOffered) {
    Play([this] {
        AtDressUp();
        auto& slide = Slide();
        auto& h5 = Node(Strip).Find("Scroll View/H5Button")->gameObject();
        // The size is asserted before the second entry is read by index.
        ASSERT_EQ(slide.disObject.size(), 2u);
        EXPECT_EQ(slide.disObject[1].Get(), &h5);
        DataManager::Instance()->ShowH5(false);
        // The button is switched on by hand while the centre is not offered, so a SetEnable(false)
        // that touched it would show as a change.
        h5.SetActive(true);
        slide.SetEnable(false);
        EXPECT_TRUE(h5.activeSelf()) << "not offered: left as it is";
        DataManager::Instance()->ShowH5(true);
        EXPECT_TRUE(h5.activeSelf());
        // The same call as before, now with the centre offered: the button goes off with the slide
        // and comes back with SetEnable(true).
        slide.SetEnable(false);
        EXPECT_FALSE(h5.activeSelf());
        slide.SetEnable(true);
        EXPECT_TRUE(h5.activeSelf());
    });
}

TEST_F(DressUpScreenTest, ClosingParksTheScreenAndReopeningLandsOnTheSavedOutfits) {
    Play([this] {
        AtDressUp();
        // Leaves the screen on a page other than the saved outfits, so that landing on None later
        // proves a reset and not a leftover.
        ChooseTab(BigEquipTypeID::KuZi);
        zereziv::PanelController::Instance()->BackFunction();
        EXPECT_EQ(Top(), PanelType::Start);
        EXPECT_EQ(dynamic_cast<engine::RectTransform&>(Node(Screen)).anchoredPosition().x, MainDressPanel::ParkedX);
        // The parked position holds at once after closing; the advert line is looked for only
        // after these frames have run.
        test().StepSeconds(0.2);
        EXPECT_EQ(Logged("Not built yet: the banner advert; an interstitial as the dress-up screen closes skipped"), 1u);
        // AtDressUp would start the scene afresh, so the hub button is tapped directly to reopen
        // the same screen.
        ASSERT_TRUE(Tap(HubPath("bg/ZerezIv")));
        EXPECT_EQ(PanelManager::Instance()->CurrentType(), BigEquipTypeID::None);
        EXPECT_EQ(PageAlpha(BigEquipTypeID::None), 1.0f);
        EXPECT_EQ(PageAlpha(BigEquipTypeID::KuZi), 0.0f);
    });
}

} // namespace
