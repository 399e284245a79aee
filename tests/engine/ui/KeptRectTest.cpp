// Rectangles and world corners are kept between changes: each read after a change of the rectangle, of a
// parent's rectangle or pose, or of the parent itself gives the new value.
#include "UiFixture.h"

#include <functional>
#include <string>

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// One row of the table: a change, and what the inner rectangle must read after it.
struct RectChange {
    // Becomes the suffix of the test's name, so it must be unique within the table and made of
    // letters, digits or underscores.
    std::string name;
    std::function<void(RectTransform& outer, RectTransform& inner, RectTransform& other)> apply;
    // The inner rectangle's size and its world bottom-left corner afterwards.
    Vector2 size;
    Vector3 bottomLeft;
};

class KeptRectTest : public UiFixture, public ::testing::WithParamInterface<RectChange> {};

TEST_P(KeptRectTest, TheInnerRectangleFollows) {
    // Outer 200 x 100 at the origin; inner stretched over it less 10 on each side; other 50 x 50.
    GameObject& outer = MakeUi("Outer", nullptr, {0, 0}, {200, 100});
    // The size is negative because it is added to the span of the anchors once they stretch over
    // the parent: 200 - 20 = 180 and 100 - 20 = 80.
    GameObject& inner = MakeUi("Inner", &outer.transform(), {0, 0}, {-20, -20});
    GameObject& other = MakeUi("Other", nullptr, {0, 0}, {50, 50});
    RectOf(inner).SetAnchorMin({0, 0});
    RectOf(inner).SetAnchorMax({1, 1});
    RectOf(inner).SetAnchoredPosition({0, 0});
    ASSERT_EQ(RectOf(inner).rect().size(), (Vector2{180, 80}));
    // Corner 0 is the lower left one, half of 180 x 80 away from the centre. These two reads come
    // before the change, so a value kept from here and not renewed would fail the checks below.
    ASSERT_EQ(RectOf(inner).GetWorldCorners()[0], (Vector3{-90, -40, 0}));

    GetParam().apply(RectOf(outer), RectOf(inner), RectOf(other));
    EXPECT_EQ(RectOf(inner).rect().size(), GetParam().size);
    EXPECT_EQ(RectOf(inner).GetWorldCorners()[0], GetParam().bottomLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptRectTest,
    ::testing::Values(RectChange{"OuterResized",
                                 [](RectTransform& outer, RectTransform&, RectTransform&) {
                                     // The margin stays 20 in total: 400 - 20 = 380 and 300 - 20 =
                                     // 280, with the corner at minus half of each.
                                     outer.SetSizeDelta({400, 300});
                                 },
                                 {380, 280},
                                 {-190, -140, 0}},
                      RectChange{"OuterMoved",
                                 [](RectTransform& outer, RectTransform&, RectTransform&) {
                                     // Only the corner shifts: -90 + 30 = -60 and -40 + 40 = 0.
                                     outer.SetAnchoredPosition({30, 40});
                                 },
                                 {180, 80},
                                 {-60, 0, 0}},
                      RectChange{"OuterScaled",
                                 [](RectTransform& outer, RectTransform&, RectTransform&) {
                                     // Scale does not enter the rectangle's own size, but it
                                     // doubles the world corner.
                                     outer.SetLocalScale({2, 2, 1});
                                 },
                                 {180, 80},
                                 {-180, -80, 0}},
                      RectChange{"InnerPivotMoved",
                                 [](RectTransform&, RectTransform& inner, RectTransform&) {
                                     // With the anchored position still zero, the new pivot lands
                                     // on the outer rectangle's lower left corner, (-100, -50).
                                     inner.SetPivot({0, 0});
                                 },
                                 {180, 80},
                                 {-100, -50, 0}},
                      RectChange{"InnerAnchorsNarrowed",
                                 [](RectTransform&, RectTransform& inner, RectTransform&) {
                                     // The anchors now span 100 across, so the width is 100 - 20 =
                                     // 80. Its centre moves to -50, and -50 - 40 leaves the left
                                     // edge at -90.
                                     inner.SetAnchorMax({0.5f, 1});
                                 },
                                 {80, 80},
                                 {-90, -40, 0}},
                      RectChange{"InnerMovedIntoOther",
                                 [](RectTransform&, RectTransform& inner, RectTransform& other) {
                                     // Anchors and size delta are kept under the new parent: 50 -
                                     // 20 = 30 on each axis.
                                     inner.SetParent(&other, false);
                                 },
                                 {30, 30},
                                 {-15, -15, 0}}),
    CaseName{});

} // namespace
