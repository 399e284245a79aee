/*
 * Checks when and where layout groups place their children, using the List, Row and Grid objects
 * of one template. Each test spawns the template and steps a frame to get a first layout, then
 * changes something and compares anchored positions and sizes with worked-out values. Layout runs
 * at the end of a frame, so a change shows only after the next step unless a rebuild is forced.
 */
#include "UiFixture.h"

#include "engine/ui/LayoutRebuilder.h"

#include <functional>

using engine::GameObject;
using engine::Vector2;

namespace {

// Runs a hook in its per-frame update.
class OnUpdate : public engine::MonoBehaviour {
public:
    std::function<void()> hook;
    void Update() override {
        // An empty std::function throws when called, and the component may update before a hook is
        // set.
        if (hook) {
            hook();
        }
    }
};

// The expected result for one object, found by its path below the spawned root.
struct Placement {
    std::string path;
    Vector2 anchored;
    Vector2 size;
};

class LayoutTest : public UiFixture {
protected:
    // Uses EXPECT and prints the path, so one wrong object does not hide the results of the
    // others.
    void ExpectPlaced(GameObject& root, const std::vector<Placement>& placements) {
        for (const auto& p : placements) {
            auto& rect = RectOf(At(root, p.path));
            EXPECT_EQ(rect.anchoredPosition(), p.anchored) << p.path;
            EXPECT_EQ(rect.rect().size(), p.size) << p.path;
        }
    }
};

TEST_F(LayoutTest, ChildrenArePlacedInSiblingOrderSkippingInactiveOnesAtTheEndOfTheFrame) {
    GameObject* root = Spawn("Prefabs/Layout");
    ASSERT_NE(root, nullptr);
    // Nothing is laid out before the first end of frame.
    EXPECT_EQ(RectOf(At(*root, "List/I2")).anchoredPosition(), (Vector2{0, 0}));
    test().Step();
    ExpectPlaced(*root, {
                            {"List", {0, 0}, {400, 230}},
                            {"List/I0", {55, -70}, {100, 100}},
                            {"List/I2", {155, -170}, {300, 80}},
                            {"List/Badge", {7, 7}, {10, 10}},
                            {"Row/R0", {220, -100}, {100, 100}},
                            {"Row/R1", {360, -100}, {140, 60}},
                            {"Grid", {0, -600}, {320, 210}},
                            {"Grid/G0", {50, -50}, {100, 100}},
                            {"Grid/G2", {270, -50}, {100, 100}},
                            {"Grid/G4", {160, -160}, {100, 100}},
                        });
    // Anchor (0, 1) is the parent's upper left corner, which is why the placed children have
    // negative y values.
    EXPECT_EQ(RectOf(At(*root, "List/I0")).anchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(test().ErrorCount(), 0u);

    // Showing a hidden child re-flows the list; hiding one re-flows the grid.
    At(*root, "List/I1").SetActive(true);
    // Grid cells are 110 apart. With G1 gone the later cells move back by one: G2 from 270 to 160,
    // and G4 from 160 to 50 in the second row. Two rows remain, so the grid keeps its size.
    At(*root, "Grid/G1").SetActive(false);
    EXPECT_EQ(RectOf(At(*root, "List/I2")).anchoredPosition(), (Vector2{155, -170}))
        << "the old value until then";
    test().Step();
    // I1 is 50 high and brings a gap of 10, so the list grows from 230 to 290 and I2 moves from
    // -170 to -230.
    ExpectPlaced(*root, {
                            {"List", {0, 0}, {400, 290}},
                            {"List/I1", {105, -155}, {200, 50}},
                            {"List/I2", {155, -230}, {300, 80}},
                            {"Grid/G2", {160, -50}, {100, 100}},
                            {"Grid/G4", {50, -160}, {100, 100}},
                            {"Grid", {0, -600}, {320, 210}},
                        });
}

TEST_F(LayoutTest, AReadInTheFrameOfAChangeGivesTheOldValue) {
    GameObject* root = Spawn("Prefabs/Layout");
    test().Step();
    std::vector<float> seen;
    auto& reader = root->AddComponent<OnUpdate>();
    reader.hook = [&] {
        // Only the first update makes the change, and the read below follows it in the same
        // update.
        if (seen.empty()) {
            At(*root, "List/I1").SetActive(true);
        }
        seen.push_back(RectOf(At(*root, "List/I2")).anchoredPosition().y);
    };
    // The first frame reads -170 because layout has not run yet; the second reads the -230 placed
    // at the end of the first.
    test().Step(2);
    EXPECT_EQ(seen, (std::vector<float>{-170, -230}));
}

TEST_F(LayoutTest, ForcedRebuildPlacesAtOnceAndSiblingOrderDecides) {
    GameObject* root = Spawn("Prefabs/Layout");
    test().Step();
    At(*root, "List/I2").transform().SetAsFirstSibling();
    // No step follows, so the call itself must do the placing. I2 comes first with its centre at
    // 20 + 40 = 60; I0 follows at 20 + 80 + 10 + 50 = 160.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(At(*root, "List")));
    ExpectPlaced(*root, {{"List/I2", {155, -60}, {300, 80}}, {"List/I0", {55, -160}, {100, 100}}});
}

TEST_F(LayoutTest, AChildMovedByHandStaysUntilTheLayoutChanges) {
    GameObject* root = Spawn("Prefabs/Layout");
    test().Step();
    auto& item = RectOf(At(*root, "List/I0"));
    // Moving a child does not ask for a new layout, so the step after it leaves the position
    // alone.
    item.SetAnchoredPosition({0, 0});
    test().Step();
    EXPECT_EQ(item.anchoredPosition(), (Vector2{0, 0}));
    // A change of size does ask for one. It puts I0 back in its place, and the 10 added to I2
    // takes the list from 230 to 240.
    RectOf(At(*root, "List/I2")).SetSizeDelta({300, 90});
    test().Step();
    EXPECT_EQ(item.anchoredPosition(), (Vector2{55, -70}));
    EXPECT_EQ(RectOf(At(*root, "List")).rect().height, 240.0f);
}

} // namespace
