// The page switch of the tab strips: the page of the tab chosen shows, the one shown before hides, a tab
// without a page changes no page; the room editor's tabs switch their own pages the same way.
#include "DressUpFixture.h"

#include "features/dressup/EquipBase.h"
#include "zereziv/records/RoomEquipTypeID.h"

#include <memory>
#include <string>

namespace {

using dressuptest::BigEquipTypeID;
using dressuptest::DressUpFixture;
using zereziv::EquipBase;
using zereziv::PanelManager;
using zereziv::RoomEquipTypeID;

// Puts hand-made pages into the manager's maps in a bare world, so the page switch is tried
// without the dress-up scene. Shown and Hidden are not opposites: a page at alpha 0.5, or visible
// but not clickable, is neither.
class PanelManagerTest : public DressUpFixture {
protected:
    // A page with its canvas group, hidden, past its first frame.
    EquipBase& Page(const std::string& name) {
        auto& object = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        auto& group = object.AddComponent<engine::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.interactable = false;
        group.blocksRaycasts = false;
        auto& page = object.AddComponent<EquipBase>();
        // The frame runs here so that a component's first-frame work is over before a test
        // switches pages and cannot disturb the result.
        test().Step();
        return page;
    }
    static float Alpha(const EquipBase& page) { return page.canvasGroup->alpha(); }
    static bool Shown(const EquipBase& page) {
        // Alpha alone would let a visible page pass that takes no taps, so all three settings must
        // hold.
        return Alpha(page) == 1.0f && page.canvasGroup->interactable && page.canvasGroup->blocksRaycasts;
    }
    static bool Hidden(const EquipBase& page) {
        return Alpha(page) == 0.0f && !page.canvasGroup->interactable && !page.canvasGroup->blocksRaycasts;
    }
};

TEST_F(PanelManagerTest, TheRoomTabsSwitchTheirOwnPages) {
    Play([this] {
        MakeWorld();
        EquipBase& furniture = Page("furniture");
        EquipBase& carpets = Page("carpets");
        const auto pages = PanelManager::Instance();
        pages->roomEquipDic_Camvas[RoomEquipTypeID::JiaJu] = &furniture;
        pages->roomEquipDic_Camvas[RoomEquipTypeID::DiTan] = &carpets;
        // With None as the start, the first choice has no earlier page to hide.
        ASSERT_EQ(pages->RoomCurrentType(), RoomEquipTypeID::None);

        pages->RoomCurrentType(RoomEquipTypeID::JiaJu);
        EXPECT_TRUE(Shown(furniture));
        pages->RoomCurrentType(RoomEquipTypeID::DiTan);
        EXPECT_TRUE(Hidden(furniture));
        EXPECT_TRUE(Shown(carpets));
        EXPECT_EQ(pages->roomBeforeType, RoomEquipTypeID::JiaJu);

        // DengShi has no entry in the map. The current type still moves on, but the carpets stay
        // shown because nothing can take their place.
        pages->RoomCurrentType(RoomEquipTypeID::DengShi);
        EXPECT_EQ(pages->roomCurrentType, RoomEquipTypeID::DengShi) << "remembered";
        EXPECT_TRUE(Shown(carpets)) << "a tab without a page changes no page";
        EXPECT_TRUE(pages->EquipDic_Camvas.empty()) << "the outfit pages are apart";
    });
}

TEST_F(PanelManagerTest, TheOutfitTabsSwitchTheirPagesAndATabWithoutOneChangesNone) {
    Play([this] {
        MakeWorld();
        EquipBase& tops = Page("tops");
        EquipBase& skirts = Page("skirts");
        const auto pages = PanelManager::Instance();
        pages->EquipDic_Camvas[BigEquipTypeID::ShangYi] = &tops;
        pages->EquipDic_Camvas[BigEquipTypeID::BanShenQun] = &skirts;

        // Both pages start hidden, so this choice must show the tops and leave the skirts as they
        // were.
        pages->CurrentType(BigEquipTypeID::ShangYi);
        EXPECT_TRUE(Shown(tops));
        EXPECT_TRUE(Hidden(skirts));
        pages->CurrentType(BigEquipTypeID::BanShenQun);
        EXPECT_TRUE(Hidden(tops));
        EXPECT_TRUE(Shown(skirts));
        // KuZi has no page here. The types still advance, to BanShenQun before and KuZi now, while
        // the skirts remain the visible page.
        pages->CurrentType(BigEquipTypeID::KuZi);
        EXPECT_TRUE(Shown(skirts));
        EXPECT_EQ(pages->beforeType, BigEquipTypeID::BanShenQun);
        EXPECT_EQ(pages->currentType, BigEquipTypeID::KuZi);
        // The outfit choices must leave the room map untouched, the mirror of the check in the
        // room test.
        EXPECT_TRUE(pages->roomEquipDic_Camvas.empty());
    });
}

} // namespace
