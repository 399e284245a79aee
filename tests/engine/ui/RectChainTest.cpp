// A rectangle depends on every rectangle above it: a change two levels up, a parent made from a template or
// moved with its subtree reaches the innermost rectangle, and a reshaped rectangle keeps the anchored
// positions of its descendants at every depth.
#include "UiFixture.h"

#include "engine/scene/Template.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Builds chains of rectangles in which each size is its parent's size less a margin, so a stale
// value at one level shows in the levels below it.
class RectChainTest : public UiFixture {
protected:
    // Stretched over its parent less margin on each side.
    static void Stretch(RectTransform& rect, float margin) {
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        // The size delta covers both sides, so a margin of 10 becomes -20.
        rect.SetSizeDelta({-2 * margin, -2 * margin});
        rect.SetAnchoredPosition({0, 0});
    }
};

TEST_F(RectChainTest, AChangeTwoLevelsUpReachesTheInnermostRectangle) {
    GameObject& outer = MakeUi("Outer", nullptr, {0, 0}, {200, 100});
    GameObject& middle = MakeUi("Middle", &outer.transform(), {0, 0}, {0, 0});
    GameObject& inner = MakeUi("Inner", &middle.transform(), {0, 0}, {0, 0});
    GameObject& elsewhere = MakeUi("Elsewhere", nullptr, {0, 0}, {10, 10});
    Stretch(RectOf(middle), 10);
    Stretch(RectOf(inner), 5);
    // 200 x 100 less 20 is 180 x 80 for the middle, and less 10 more is 170 x 70 for the inner
    // one. The read also makes the kept values that the later changes must renew.
    ASSERT_EQ(RectOf(inner).rect().size(), (Vector2{170, 70}));

    // Poses that move elsewhere leave the kept rectangles as they are.
    RectOf(elsewhere).SetAnchoredPosition({40, 40});
    // This moves the centre of the whole chain to (7, 9), which enters the world corner checked
    // below but none of the sizes.
    RectOf(outer).SetAnchoredPosition({7, 9});
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{170, 70}));

    RectOf(outer).SetSizeDelta({400, 300});
    EXPECT_EQ(RectOf(middle).rect().size(), (Vector2{380, 280}));
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{370, 270}));
    // Half of 370 x 270 away from the centre (7, 9): 7 - 185 = -178 and 9 - 135 = -126.
    EXPECT_EQ(RectOf(inner).GetWorldCorners()[0], (Vector3{-178, -126, 0}));

    // The middle now spans half of 400 across: 200 - 20 = 180 wide, and the inner one 180 - 10 =
    // 170. The heights do not change.
    RectOf(middle).SetAnchorMax({0.5f, 1});
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{170, 270}));
}

TEST_F(RectChainTest, ReshapingKeepsTheAnchoredPositionsOfDescendantsAtEveryDepth) {
    GameObject& outer = MakeUi("Outer", nullptr, {0, 0}, {200, 100});
    GameObject& middle = MakeUi("Middle", &outer.transform(), {0, 0}, {0, 0});
    GameObject& corner = MakeUi("Corner", &middle.transform(), {0, 0}, {20, 20});
    GameObject& fixed = MakeUi("Fixed", &outer.transform(), {30, 0}, {50, 50});
    GameObject& onFixed = MakeUi("OnFixed", &fixed.transform(), {0, 0}, {10, 10});
    Stretch(RectOf(middle), 10);
    // Anchored to the middle's upper right corner with its centre 10 inside it, the 20 x 20 square
    // touches that corner exactly.
    RectOf(corner).SetAnchorMin({1, 1});
    RectOf(corner).SetAnchorMax({1, 1});
    RectOf(corner).SetAnchoredPosition({-10, -10});
    RectOf(onFixed).SetAnchorMin({1, 0});
    RectOf(onFixed).SetAnchorMax({1, 0});
    RectOf(onFixed).SetAnchoredPosition({-5, 5});
    // Kept for comparison: Fixed has a size of its own, so resizing Outer must leave this child's
    // local position as it is.
    const Vector3 onFixedLocal = RectOf(onFixed).localPosition();

    RectOf(outer).SetSizeDelta({400, 300});
    EXPECT_EQ(RectOf(corner).anchoredPosition(), (Vector2{-10, -10}));
    // Corner 2 is the upper right one. The middle is 380 x 280 around the origin, so its own upper
    // right corner is at (190, 140).
    EXPECT_EQ(RectOf(corner).GetWorldCorners()[2], (Vector3{190, 140, 0}));
    EXPECT_EQ(RectOf(fixed).anchoredPosition(), (Vector2{30, 0}));
    EXPECT_EQ(RectOf(onFixed).localPosition(), onFixedLocal) << "its parent's rectangle did not change";

    // The pivot, now the middle's lower left corner, goes to Outer's lower left corner at (-200,
    // -150). Adding 380 x 280 puts the upper right corner at (180, 130), and the anchored child
    // follows it there.
    RectOf(middle).SetPivot({0, 0});
    EXPECT_EQ(RectOf(middle).anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(RectOf(corner).anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(RectOf(corner).GetWorldCorners()[2], (Vector3{180, 130, 0}));
}

TEST_F(RectChainTest, ASubtreeMadeFromATemplateFollowsTheParentItIsMadeUnder) {
    const auto made = engine::Template::FromText(R"({"name": "Panel",
        "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]},
        "children": [{"name": "Content",
            "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]}}]})",
                                                 "Panel.json", "Panel");
    ASSERT_NE(made, nullptr);
    GameObject& holder = MakeUi("Holder", nullptr, {0, 0}, {300, 200});
    // Read a rectangle first so that kept values exist before the copy is linked in.
    ASSERT_EQ(RectOf(holder).rect().size(), (Vector2{300, 200}));

    // The margins add up along the chain: 300 - 20 - 10 = 270 and 200 - 20 - 10 = 170. The
    // template is passed as a bare pointer, so its owner must outlive the call.
    GameObject* panel = engine::Instantiate(made.get(), &holder.transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RectOf(At(*panel, "Content")).rect().size(), (Vector2{270, 170}));

    // Shows that the copy is linked to its parent and did not just take its size once: 100 - 20 -
    // 10 = 70.
    RectOf(holder).SetSizeDelta({100, 100});
    EXPECT_EQ(RectOf(At(*panel, "Content")).rect().size(), (Vector2{70, 70}));
}

TEST_F(RectChainTest, AMovedSubtreeFollowsItsNewParent) {
    GameObject& first = MakeUi("First", nullptr, {0, 0}, {200, 100});
    GameObject& second = MakeUi("Second", nullptr, {0, 0}, {60, 40});
    GameObject& middle = MakeUi("Middle", &first.transform(), {0, 0}, {0, 0});
    GameObject& inner = MakeUi("Inner", &middle.transform(), {0, 0}, {0, 0});
    Stretch(RectOf(middle), 10);
    Stretch(RectOf(inner), 5);
    ASSERT_EQ(RectOf(inner).rect().size(), (Vector2{170, 70}));

    // Passing false keeps anchors and size delta instead of the world pose, so the sizes follow
    // the new parent: 60 - 20 - 10 = 30 and 40 - 20 - 10 = 10.
    middle.transform().SetParent(&second.transform(), false);
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{30, 10}));

    // Without a parent the anchors span nothing, so only the size deltas are left: -20, then -20 -
    // 10 = -30. Negative sizes are not clamped to zero.
    middle.transform().SetParent(nullptr, false);
    EXPECT_EQ(RectOf(middle).rect().size(), (Vector2{-20, -20}));
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{-30, -30}));

    RectOf(second).SetSizeDelta({100, 100});
    EXPECT_EQ(RectOf(inner).rect().size(), (Vector2{-30, -30})) << "no longer under the resized parent";
}

} // namespace
