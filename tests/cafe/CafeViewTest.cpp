/*
 * Checks how the cafe's view stacks panels over its single mask, and how the canvas is scaled on
 * phones and tablets. The panel tests build empty panels under the view and drive it through
 * OpenPanel and ClosePanel, so they cover the bus as well as the view. The tablet tests enter the
 * cafe with a chosen screen density and compare the canvas setting; the rule behind it is then
 * checked directly with plain numbers.
 */
#include "CafeFixture.h"

#include "core/PlayerManager.h"

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace cafetest {
namespace {

class CafeViewTest : public CafeFixture {
protected:
    // The panel becomes a child of the view's transform and starts inactive, so that opening it is
    // left to the command. The mask can only lie directly beneath a panel that has the same
    // parent.
    engine::Transform& Panel(const char* name) {
        auto& panel = world().CreateObject(name, std::make_unique<engine::RectTransform>());
        panel.transform().SetParent(Controller::instance->view().transform.Get(), false);
        panel.SetActive(false);
        return panel.transform();
    }
    void Open(engine::Transform& panel) { Post(Notifier(Command::OpenPanel, engine::Ref<engine::Transform>(&panel))); }
    void Close(engine::Transform& panel) {
        Post(Notifier(Command::ClosePanel, engine::Ref<engine::Transform>(&panel)));
    }
    engine::GameObject& Mask() { return Controller::instance->view().mask.Value(); }
};

TEST_F(CafeViewTest, TheOneMaskLiesDirectlyBeneathThePanelOpenedLast) {
    Enter();
    engine::Transform& a = Panel("A");
    engine::Transform& b = Panel("B");
    // The mask must be active, share the panel's parent and come one place before it among the
    // siblings; later siblings are drawn on top, so the mask covers what lies below the panel.
    const auto beneath = [&](engine::Transform& panel) {
        return Mask().activeSelf() && Mask().transform().parent() == panel.parent() &&
               Mask().transform().GetSiblingIndex() + 1 == panel.GetSiblingIndex();
    };
    enum class Step { OpenA, OpenB, CloseA, CloseB };
    // The list holds openings, not panels: A opened twice is listed twice and needs two closes.
    // Closing A while B is on top removes A's entry and leaves the mask beneath B.
    const struct {
        const char* name;
        std::vector<Step> steps;
        engine::Transform* maskBeneath;
        std::size_t listed;
    } rows[] = {
        {"open A", {Step::OpenA}, &a, 1},
        {"open A, open B", {Step::OpenA, Step::OpenB}, &b, 2},
        {"open A, open B, close B", {Step::OpenA, Step::OpenB, Step::CloseB}, &a, 1},
        {"open A, open B, close A", {Step::OpenA, Step::OpenB, Step::CloseA}, &b, 1},
        {"open A, close A", {Step::OpenA, Step::CloseA}, nullptr, 0},
        {"open A twice, close A", {Step::OpenA, Step::OpenA, Step::CloseA}, &a, 1},
        {"open A twice, close A twice", {Step::OpenA, Step::OpenA, Step::CloseA, Step::CloseA}, nullptr, 0},
    };
    for (const auto& row : rows) {
        for (Step step : row.steps) {
            switch (step) {
            case Step::OpenA: Open(a); break;
            case Step::OpenB: Open(b); break;
            case Step::CloseA: Close(a); break;
            case Step::CloseB: Close(b); break;
            }
        }
        auto& view = Controller::instance->view();
        EXPECT_EQ(view.openPanelList.size(), row.listed) << row.name;
        if (row.maskBeneath != nullptr) {
            EXPECT_TRUE(beneath(*row.maskBeneath)) << row.name;
        } else {
            EXPECT_FALSE(Mask().activeSelf()) << row.name;
        }
        // Closing what is still open ends the row with nothing open.
        while (!view.openPanelList.empty()) {
            Close(*view.openPanelList.back().Get());
        }
    }
    // The rows open panels 1 + 2 + 2 + 2 + 1 + 2 + 2 = 12 times. A repeated opening of A counts
    // again, and closing adds no event.
    EXPECT_EQ(devices().journal().Count("publisher", "onEvent"), 1u + 12u) << "enterBar, then each opening";
    Open(a);
    // An opening panel starts at 0.7 of its size and has reached exactly 1 after 0.2 seconds.
    EXPECT_EQ(a.localScale().x, 0.7f);
    test().StepSeconds(0.2);
    EXPECT_EQ(a.localScale().x, 1.0f);
    EXPECT_EQ(devices().journal().EntriesOf("publisher").back().arguments, (std::vector<std::string>{"openPanel_A", ""}));
}

struct TabletRow {
    const char* name;
    float dpi;
    float match;
};

class CafeTabletTest : public CafeFixture, public ::testing::WithParamInterface<TabletRow> {};

TEST_P(CafeTabletTest, ALowDensityForTheScreenSizeMatchesTheHeight) {
    hubtest::WorldSettings settings;
    settings.frameSeconds = 0.05f;
    settings.dpi = GetParam().dpi;
    // The density is part of the world's settings, so it has to be given on entering and not
    // changed afterwards.
    Enter({}, {}, settings);
    EXPECT_EQ(Controller::instance->IsPad, GetParam().match == 1.0f);
    EXPECT_EQ(Controller::instance->gameObject().GetComponent<engine::CanvasScaler>()->matchWidthOrHeight,
              GetParam().match);
}

// The test screen is 1080 x 1920: its diagonal over three times 104.9 is 7.
INSTANTIATE_TEST_SUITE_P(Densities, CafeTabletTest,
                         ::testing::Values(TabletRow{"phone", 420.0f, 0.0f}, TabletRow{"tablet", 100.0f, 1.0f},
                                           TabletRow{"no_density", 0.0f, 0.0f},
                                           TabletRow{"negative_density", -50.0f, 0.0f}),
                         hubtest::CaseName());

// A quotient of 7 or more means tablet. 2100 x 0 at 100 gives 2100 / 300 = 7, the limit itself,
// and 2099 falls just below it. 1536 x 2048 has a diagonal of 2560, and 2560 / 792 is about 3.2. A
// density of zero or less answers false.
TEST(TabletRuleTest, TheQuotientOfTheDiagonalOverThreeTimesTheDensityDecides) {
    const struct {
        int width;
        int height;
        float dpi;
        bool tablet;
    } rows[] = {{1536, 2048, 264.0f, false}, {2100, 0, 100.0f, true}, {2099, 0, 100.0f, false},
                {1080, 1920, 0.0f, false},   {1080, 1920, -1.0f, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(zereziv::PlayerManager::IsTabletScreen(row.width, row.height, row.dpi), row.tablet)
            << row.width << " x " << row.height << " at " << row.dpi;
    }
}

} // namespace
} // namespace cafetest
