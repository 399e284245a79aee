/*
 * Checks how UI rectangles, screen pixels and world points map onto each other, against values
 * worked out by hand for a screen of 1080 by 1920. Cameras turn world points into pixels and back,
 * canvases place and scale their root to fit the screen or a camera, and rectangles derive their
 * place from anchors, pivot and size. The parameterized tests read one row each and build their
 * objects from it. A canvas or rectangle must be brought up to date, by a frame step or a direct
 * call, before its derived values are compared.
 */
#include "UiFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

using engine::Camera;
using engine::Canvas;
using engine::CanvasScaler;
using engine::Quaternion;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::RenderMode;
using engine::Vector2;
using engine::Vector3;

namespace {

// Compares component by component, so the tolerance bounds each axis and not the distance between
// the points. The text tells which of several calls failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class ConversionsTest : public UiFixture {
protected:
    // The last argument depends on the projection: the vertical field of view in degrees for a
    // perspective camera, or half the visible height in world units for an orthographic one. The
    // camera belongs to an object in the fixture's world, so the reference is good until that
    // object is destroyed.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler, bool orthographic, float fovOrSize) {
        auto& object = world().CreateObject("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        auto& camera = object.AddComponent<Camera>();
        camera.orthographic = orthographic;
        if (orthographic) {
            camera.orthographicSize = fovOrSize;
        } else {
            camera.fieldOfView = fovOrSize;
        }
        return camera;
    }
};

// The box is always 200 by 100 and has no parent, so its local pose is also its world pose.
struct CornersCase {
    std::string name;
    Vector2 pivot;
    Vector3 position;
    float rotationZ;
    float scale;
    std::array<Vector3, 4> corners; // bottom-left, top-left, top-right, bottom-right
};

class WorldCornersTest : public UiFixture, public ::testing::WithParamInterface<CornersCase> {};

TEST_P(WorldCornersTest, ComeBottomLeftTopLeftTopRightBottomRight) {
    const auto& row = GetParam();
    auto& object = MakeUi("Box", nullptr, {0, 0}, {200, 100});
    auto& rect = RectOf(object);
    // The given position is where the pivot lies, so the pivot decides how the box spreads around
    // it. With a centred pivot at (10, 20) the box spans -90 to 110 across and -30 to 70 up; with
    // a lower-left pivot it spans 10 to 210 and 20 to 120.
    rect.SetPivot(row.pivot);
    rect.SetLocalPosition(row.position);
    rect.SetLocalEulerAngles({0, 0, row.rotationZ});
    rect.SetLocalScale({row.scale, row.scale, 1});
    const auto corners = rect.GetWorldCorners();
    // Order matters: a turned box still reports its own bottom-left first. After the quarter turn
    // that corner, (-100, -50), lies at (50, -100).
    for (std::size_t i = 0; i < 4; ++i) {
        ExpectNear(corners[i], row.corners[i], 1e-3f, "corner " + std::to_string(i));
    }
}

// Row names are single words because gtest allows only letters, digits and underscores in the name
// of a parameterized test, and they must differ within a suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCornersTest,
    ::testing::Values(
        CornersCase{"CentrePivot",
                    {0.5f, 0.5f},
                    {10, 20, 0},
                    0,
                    1,
                    {{{-90, -30, 0}, {-90, 70, 0}, {110, 70, 0}, {110, -30, 0}}}},
        CornersCase{"LowerLeftPivot",
                    {0, 0},
                    {10, 20, 0},
                    0,
                    1,
                    {{{10, 20, 0}, {10, 120, 0}, {210, 120, 0}, {210, 20, 0}}}},
        CornersCase{"Scaled",
                    {0.5f, 0.5f},
                    {0, 0, 5},
                    0,
                    2,
                    {{{-200, -100, 5}, {-200, 100, 5}, {200, 100, 5}, {200, -100, 5}}}},
        // A quarter turn carries (x, y) to (-y, x): the corners keep their names, not their places.
        CornersCase{"QuarterTurn",
                    {0.5f, 0.5f},
                    {0, 0, 0},
                    90,
                    1,
                    {{{50, -100, 0}, {-50, -100, 0}, {-50, 100, 0}, {50, 100, 0}}}}),
    CaseName());

// The box centre lies at (100, 50) from the canvas centre, which is pixel (640, 1010). Expected
// local points are measured from there and then turned back by the box's own rotation. Rows that
// expect failure leave the local point empty, as it is not compared.
struct LocalPointCase {
    std::string name;
    RenderMode mode;
    bool withCamera;
    bool orthographic;
    Vector3 turn; // the rectangle's local Euler angles
    Vector2 screen;
    bool ok;
    Vector2 local;
};

class ScreenToLocalTest : public ConversionsTest, public ::testing::WithParamInterface<LocalPointCase> {};

TEST_P(ScreenToLocalTest, OverlayUsesTheScreenPointCameraCanvasesTheRayOnThePlane) {
    const auto& row = GetParam();
    // An orthographic half height of 960 makes one world unit as large as one pixel on this
    // screen. The camera looks along +z from z = -10, so the canvas plane lies 100 in front of it.
    Camera& camera = MakeCamera({0, 0, -10}, {0, 0, 0}, row.orthographic, row.orthographic ? 960.0f : 60.0f);
    auto& canvasObject = MakeCanvas("Canvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.renderMode = row.mode;
    canvas.worldCamera = row.withCamera ? &camera : nullptr;
    canvas.planeDistance = 100;
    // Places the canvas root from the mode, camera and distance set just above. No frame is
    // stepped in this test, so without this call after those settings the box would be measured
    // against an outdated root.
    canvas.UpdateRootTransform();
    auto& box = MakeUi("Box", &canvasObject.transform(), {100, 50}, {200, 200});
    RectOf(box).SetLocalEulerAngles(row.turn);

    const Camera* eye = canvas.eventCamera();
    // The event camera is null for an overlay canvas and also for a camera canvas that has no
    // camera. A null camera makes the conversions below treat the screen point as a point on the
    // canvas itself.
    EXPECT_EQ(eye == nullptr, row.mode == RenderMode::ScreenSpaceOverlay || !row.withCamera);
    // Starts at a value that no row expects, so a call that reports success without writing a
    // result fails even in the row that expects (0, 0).
    Vector2 local{-1, -1};
    const bool ok =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(box), row.screen, eye, local);
    // Edge-on boxes are turned by 90 degrees about y, so their plane runs along the viewing ray
    // and there is no single point to return.
    ASSERT_EQ(ok, row.ok);
    if (ok) {
        EXPECT_NEAR(local.x, row.local.x, 1e-2f);
        EXPECT_NEAR(local.y, row.local.y, 1e-2f);
        Vector3 worldPoint;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(RectOf(box), row.screen, eye,
                                                                             worldPoint));
        // Built from the expected local point and not the measured one, so the world version is
        // checked on its own and cannot inherit an error from the local one.
        const Vector3 back = RectOf(box).TransformPoint(Vector3{row.local.x, row.local.y, 0});
        ExpectNear(worldPoint, back, 1e-2f, "world point on the rectangle's plane");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenToLocalTest,
                         ::testing::Values(LocalPointCase{"OverlayIsTheCanvasPoint",
                                                          RenderMode::ScreenSpaceOverlay,
                                                          false,
                                                          false,
                                                          {0, 0, 0},
                                                          {650, 1030},
                                                          true,
                                                          {10, 20}},
                                           LocalPointCase{"OverlayTurnedRectangle",
                                                          RenderMode::ScreenSpaceOverlay,
                                                          false,
                                                          false,
                                                          {0, 0, 90},
                                                          {640, 1030},
                                                          true,
                                                          {20, 0}},
                                           LocalPointCase{"OverlayEdgeOnIsParallel",
                                                          RenderMode::ScreenSpaceOverlay,
                                                          false,
                                                          false,
                                                          {0, 90, 0},
                                                          {640, 1010},
                                                          false,
                                                          {}},
                                           LocalPointCase{"PerspectiveCamera",
                                                          RenderMode::ScreenSpaceCamera,
                                                          true,
                                                          false,
                                                          {0, 0, 0},
                                                          {650, 1030},
                                                          true,
                                                          {10, 20}},
                                           LocalPointCase{"OrthographicCamera",
                                                          RenderMode::ScreenSpaceCamera,
                                                          true,
                                                          true,
                                                          {0, 0, 0},
                                                          {540, 960},
                                                          true,
                                                          {-100, -50}},
                                           LocalPointCase{"CameraEdgeOnIsParallel",
                                                          RenderMode::ScreenSpaceCamera,
                                                          true,
                                                          true,
                                                          {0, 90, 0},
                                                          {640, 1010},
                                                          false,
                                                          {}},
                                           LocalPointCase{"CameraCanvasWithoutCameraActsAsOverlay",
                                                          RenderMode::ScreenSpaceCamera,
                                                          false,
                                                          false,
                                                          {0, 0, 0},
                                                          {640, 1010},
                                                          true,
                                                          {0, 0}}),
                         CaseName());

struct RoundTripCase {
    std::string name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
};

class RoundTripTest : public ConversionsTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, WorldToScreenToWorldAtTheViewDepth) {
    const auto& row = GetParam();
    // Half a height of 5 units for orthographic rows, 60 degrees for perspective ones.
    Camera& camera = MakeCamera(row.position, row.euler, row.orthographic, row.orthographic ? 5.0f : 60.0f);
    const Vector3 screen = camera.WorldToScreenPoint(row.world);
    const engine::Transform& eye = camera.transform();
    // Float error grows with the size of the coordinates, so the tolerance does too. It stays at
    // 0.002 up to a length of 10; the far point is about 506 long and gets roughly 0.1.
    const float tolerance = 2e-3f * std::max(1.0f, row.world.magnitude() / 10.0f);
    // The z of a screen point is the depth along the camera's forward axis, not the distance to
    // the camera. For the first row it is 5 + 10 = 15. ScreenToWorldPoint needs this depth to find
    // its way back, which is why the whole vector is passed on.
    EXPECT_NEAR(screen.z, Vector3::Dot(row.world - eye.position(), eye.forward()), tolerance);
    ExpectNear(camera.ScreenToWorldPoint(screen), row.world, tolerance, "round trip");
    // The ray through the screen point passes through the world point.
    const auto ray = camera.ScreenPointToRay(screen);
    const Vector3 along = row.world - ray.origin();
    // Removes the part of the offset that runs along the ray, leaving the distance from the point
    // to the ray. This relies on a unit-length direction; with any other length the projection
    // would be scaled wrongly.
    const Vector3 off = along - ray.direction() * Vector3::Dot(along, ray.direction());
    EXPECT_LT(off.magnitude(), tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTripTest,
    ::testing::Values(RoundTripCase{"PerspectiveAhead", false, {0, 0, -10}, {0, 0, 0}, {3, -2, 5}},
                      RoundTripCase{"PerspectiveTurned", false, {1, 2, -10}, {10, 20, 0}, {-4, 1, 20}},
                      RoundTripCase{"PerspectiveFar", false, {0, 0, -10}, {0, 0, 0}, {40, 70, 500}},
                      RoundTripCase{"OrthographicAhead", true, {0, 0, -10}, {0, 0, 0}, {2, 4, 0}},
                      RoundTripCase{"OrthographicTurned", true, {5, 0, -3}, {0, 30, 15}, {1, -1, 7}}),
    CaseName());

TEST_F(ConversionsTest, KnownScreenPointsForBothProjections) {
    // A vertical field of view of 90 degrees means 45 to each side of the axis, so at depth 10 the
    // view reaches 10 units up. The point (0, 10, 10) therefore lands on the top edge, y = 1920.
    Camera& perspective = MakeCamera({0, 0, 0}, {0, 0, 0}, false, 90.0f);
    ExpectNear(perspective.WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-3f, "centre");
    ExpectNear(perspective.WorldToScreenPoint({0, 10, 10}), {540, 1920, 10}, 1e-2f, "top edge at 45 degrees");
    Camera& orthographic = MakeCamera({0, 0, -10}, {0, 0, 0}, true, 5.0f);
    // The depth is 3 - (-10) = 13, as the camera stands at z = -10.
    ExpectNear(orthographic.WorldToScreenPoint({0, -5, 3}), {540, 0, 13}, 1e-3f, "bottom edge");
    // Half the width is half the height times the aspect ratio: 5 * 1080 / 1920 = 2.8125. Depth 10
    // from z = -10 gives z = 0.
    ExpectNear(orthographic.ScreenToWorldPoint({1080, 960, 10}), {5.0f * 1080 / 1920, 0, 0}, 1e-4f,
               "right edge");
    // Taken at a corner of the screen, where a perspective ray would lean outwards; here the
    // direction is the same for the whole screen.
    const auto ray = orthographic.ScreenPointToRay({0, 0, 0});
    ExpectNear(ray.direction(), {0, 0, 1}, 1e-6f, "orthographic rays run along the view");
}

TEST_F(ConversionsTest, MainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    // The three cameras that must be passed over are made before the right one, so a search that
    // skipped one of the checks on tag, enabled state or active object would return the wrong
    // camera.
    Camera& untagged = MakeCamera({0, 0, 0}, {0, 0, 0}, false, 60);
    Camera& disabled = MakeCamera({0, 0, 0}, {0, 0, 0}, false, 60);
    disabled.gameObject().SetTag("MainCamera");
    disabled.SetEnabled(false);
    Camera& hidden = MakeCamera({0, 0, 0}, {0, 0, 0}, false, 60);
    hidden.gameObject().SetTag("MainCamera");
    hidden.gameObject().SetActive(false);
    Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0}, false, 60);
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    // The list asks for no tag, so the untagged camera is in it, but the disabled and hidden ones
    // are not. The order is that of creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &main}));
    world().Destroy(main.gameObject());
    // The lookup is made after a whole frame, so the test says nothing about what main returns
    // between Destroy and the step.
    test().Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

// The expected scale comes from the ratios of screen width to 1080 and screen height to 1920. A
// match of 0 follows the width ratio and 1 the height ratio.
struct ScalerCase {
    std::string name;
    int width;
    int height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
};

class CanvasScalerTest : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

// With a match of one half the result is the geometric mean of both ratios, not their average: for
// 1536 by 2048 it is the root of 1.4222 * 1.0667, about 1.232. Dividing the screen by the scale
// gives the canvas size: 1080 by 2400 at scale 1.25 is 864 by 1920.
TEST_P(CanvasScalerTest, ScaleIsTheWeightedLogMatchAndTheCanvasIsTheScreenOverIt) {
    const auto& row = GetParam();
    // Set before the canvas is made and the frame is stepped, since the scale is worked out from
    // the current screen size.
    engine::ScreenSize::Set(row.width, row.height);
    auto& object = MakeCanvas("Canvas");
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.screenMatchMode = row.mode;
    scaler.matchWidthOrHeight = row.match;
    // Lets the scaler work out its factor and pass it to the canvas; the fields set above are
    // plain values until then.
    test().Step();
    const auto& canvas = *object.GetComponent<Canvas>();
    EXPECT_NEAR(canvas.scaleFactor(), row.scale, 1e-4f);
    const auto size = RectOf(object).rect().size();
    EXPECT_NEAR(size.x, static_cast<float>(row.width) / row.scale, 1e-2f);
    EXPECT_NEAR(size.y, static_cast<float>(row.height) / row.scale, 1e-2f);
    // The root of an overlay canvas sits at the middle of the screen in pixels, whatever the
    // scale.
    ExpectNear(object.transform().position(), {row.width / 2.0f, row.height / 2.0f, 0}, 1e-3f,
               "centred on the screen");
    // The ratios in the table hold only for this default reference size, so a changed default is
    // reported here by name.
    EXPECT_EQ(scaler.referenceResolution, (Vector2{1080, 1920}));
}

using Match = CanvasScaler::ScreenMatchMode;

// Expand and Shrink ignore the match value. Both rows pass 0, yet Expand gives the height ratio,
// about 1.067, because it is the smaller, and Shrink gives the width ratio, about 1.422. The tall
// phone rows show how far apart the ends of the match range lie on one screen: 1 against 1.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerTest,
    ::testing::Values(
        ScalerCase{"Reference", 1080, 1920, Match::MatchWidthOrHeight, 0, 1},
        ScalerCase{"DoubleHalfMatch", 2160, 3840, Match::MatchWidthOrHeight, 0.5f, 2},
        ScalerCase{"TallPhoneMatchesWidth", 1080, 2400, Match::MatchWidthOrHeight, 0, 1},
        ScalerCase{"TallPhoneMatchesHeight", 1080, 2400, Match::MatchWidthOrHeight, 1, 1.25f},
        ScalerCase{"TabletMatchesHeight", 1536, 2048, Match::MatchWidthOrHeight, 1, 2048.0f / 1920.0f},
        ScalerCase{"TabletHalfway", 1536, 2048, Match::MatchWidthOrHeight, 0.5f,
                   std::sqrt((1536.0f / 1080.0f) * (2048.0f / 1920.0f))},
        ScalerCase{"ExpandTakesTheSmallerRatio", 1536, 2048, Match::Expand, 0, 2048.0f / 1920.0f},
        ScalerCase{"ShrinkTakesTheLargerRatio", 1536, 2048, Match::Shrink, 0, 1536.0f / 1080.0f}),
    CaseName());

TEST_F(ConversionsTest, SortingOrdersAreKeptInSixteenBits) {
    struct Row {
        int set;
        int read;
    };
    // Values outside the range stop at its ends. Wrapping round would turn 40000 into -25536 and
    // put the topmost item behind everything else. Canvas and sprite are checked together because
    // they must limit their orders in the same way.
    const Row rows[] = {{10001, 10001}, {10002, 10002}, {32767, 32767},
                        {40000, 32767}, {-1, -1},       {-40000, -32768}};
    auto& object = MakeCanvas("Canvas");
    auto& canvas = *object.GetComponent<Canvas>();
    auto& renderer = world().CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
    for (const auto& row : rows) {
        canvas.SetSortingOrder(row.set);
        renderer.SetSortingOrder(row.set);
        EXPECT_EQ(canvas.sortingOrder(), row.read) << row.set;
        EXPECT_EQ(renderer.sortingOrder(), row.read) << row.set;
    }
}

TEST_F(ConversionsTest, RectanglesKeepAnchoredPositionsAndOffsetsFollowTheirEdges) {
    auto& canvas = MakeCanvas("Canvas");
    auto& panel = MakeUi("Panel", &canvas.transform(), {0, 0}, {400, 200});
    auto& child = MakeUi("Child", &panel.transform(), {0, 0}, {0, 0});
    auto& childRect = RectOf(child);
    // Anchors stretched along the parent's top edge make the width relative: 400 - 20 = 380, while
    // the height is the plain 50. The pivot at top centre puts the rectangle from -190 to 190
    // across and from -50 to 0 up in its own space.
    childRect.SetAnchorMin({0, 1});
    childRect.SetAnchorMax({1, 1});
    childRect.SetPivot({0.5f, 1});
    childRect.SetSizeDelta({-20, 50});
    childRect.SetAnchoredPosition({0, -10});
    EXPECT_EQ(childRect.rect(), (engine::Rect{-190, -50, 380, 50}));
    // Offsets run from the anchors to the rectangle's own corners. The lower left is 20 / 2 = 10
    // in from the left and 10 + 50 = 60 below the top; the upper right is 10 in from the right and
    // 10 below.
    EXPECT_EQ(childRect.offsetMin(), (Vector2{10, -60}));
    EXPECT_EQ(childRect.offsetMax(), (Vector2{-10, -10}));
    // The panel is centred on the canvas and 200 high, so its top is 100 up and the pivot sits 10
    // below that.
    ExpectNear(childRect.position(), canvas.transform().position() + Vector3{0, 90, 0}, 1e-3f,
               "top inset by 10");

    // The parent grows: the child keeps its anchored position, so it stays 10 below the new top.
    RectOf(panel).SetSizeDelta({400, 600});
    EXPECT_EQ(childRect.anchoredPosition(), (Vector2{0, -10}));
    ExpectNear(childRect.position(), canvas.transform().position() + Vector3{0, 290, 0}, 1e-3f,
               "follows the top");

    // Setting one offset moves its own corner and leaves the opposite one alone, so the two calls
    // together fix the rectangle. The size delta is their difference, -40 - 30 = -70 and -20 + 100
    // = 80, and the pivot ends up at (-5, -20) from the anchor point.
    childRect.SetOffsetMin({30, -100});
    childRect.SetOffsetMax({-40, -20});
    EXPECT_EQ(childRect.sizeDelta(), (Vector2{-70, 80}));
    EXPECT_EQ(childRect.offsetMin(), (Vector2{30, -100}));
    EXPECT_EQ(childRect.offsetMax(), (Vector2{-40, -20}));

    // A new parent with the world pose kept: same place on screen, anchored position recomputed.
    auto& other = MakeUi("Other", &canvas.transform(), {200, 300}, {100, 100});
    const Vector3 before = childRect.position();
    childRect.SetParent(&other.transform(), true);
    ExpectNear(childRect.position(), before, 1e-3f, "world position kept");
    // It was at (535, 1240); "Other" is at (740, 1260) and its top-centre anchor point is 50 above that.
    EXPECT_EQ(childRect.anchoredPosition(), (Vector2{-205, -70}));
    // The size delta is kept and not the width: under the narrower parent the rectangle is now 100
    // - 70 = 30 wide, where it was 330 before. Keeping the world pose fixes the pivot's place, not
    // the extent of a stretched rectangle.
    EXPECT_EQ(childRect.sizeDelta(), (Vector2{-70, 80}));
}

} // namespace
