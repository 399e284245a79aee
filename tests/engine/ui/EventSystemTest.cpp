/*
 * Exercises UI input from raycast to handler: which graphics lie under a point, which object gets
 * press, drag, drop and click, and how touches, scroll views and colliders take part. Raycast
 * tests query the event system directly, while gesture tests feed input, step frames and compare
 * the log that recorder components write to the fixture's events(). That log is shared by all
 * recorders of a test, so its order across objects is checked too, and a test with a second round
 * clears it first. The parameterised suites rebuild their scene for each row.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRuntime.h"

#include <functional>

using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::PointerEventKind;
using engine::PointerInjector;
using engine::Vector2;

namespace {

// Keeps the order of RaycastAll, topmost first, so front() of the result is the object a pointer
// at that point would meet first.
std::vector<std::string> HitNames(const EventSystem& events, const Vector2& point) {
    std::vector<std::string> names;
    for (const auto& hit : events.RaycastAll(point)) {
        names.push_back(hit.gameObject->name());
    }
    return names;
}

TEST_F(UiFixture, RaycastAllListsHitsTopmostFirstAcrossCanvasesAndSiblings) {
    ASSERT_NE(Spawn("Prefabs/Order"), nullptr);
    const Vector2 centre{540, 960};
    // Overlays above camera content whatever its sorting order; higher sorting order first; inside a canvas
    // the later sibling first; a nested canvas without override sorting inside its parent's order.
    EXPECT_EQ(HitNames(ui().eventSystem(), centre),
              (std::vector<std::string>{"C", "P", "B", "A2", "A", "D"}));
    // 120 pixels right of the centre C, P and B no longer reach the point, while the wider A2, A
    // and D keep their relative order.
    EXPECT_EQ(HitNames(ui().eventSystem(), {540 + 120, 960}), (std::vector<std::string>{"A2", "A", "D"}));
    EXPECT_TRUE(HitNames(ui().eventSystem(), {10, 10}).empty());

    // The point is 10 pixels off centre on both axes, so a result that merely returned the centre
    // of a graphic would fail the position checks below.
    const auto hits = ui().eventSystem().RaycastAll({550, 970});
    // Stops the test here on a wrong count, because front() and back() need a non-empty vector.
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_EQ(hits.front().camera, nullptr);
    // An overlay hit has no camera, and its world position is the screen point itself with z 0.
    EXPECT_EQ(hits.front().worldPosition, (engine::Vector3{550, 970, 0}));
    const auto& last = hits.back();
    ASSERT_NE(last.camera, nullptr);
    EXPECT_EQ(last.camera->name(), "Eye");
    // The camera canvas stands 100 in front of the camera at z -10.
    EXPECT_NEAR(last.worldPosition.z, 90.0f, 1e-3f);
    // Projecting the world position back through the camera must return the x that was asked for,
    // 550, which ties the hit point to the ray and not just to the canvas plane.
    EXPECT_NEAR(last.camera->WorldToScreenPoint(last.worldPosition).x, 550.0f, 1e-2f);
}

// One row of the raycast rules: change alters the standard tree, and first names the object that
// must then be topmost at the centre.
struct NoHitCase {
    std::string name;
    std::function<void(GameObject& holder, GameObject& inner, GameObject& target)> change;
    std::string first;
};

class RaycastRulesTest : public UiFixture, public ::testing::WithParamInterface<NoHitCase> {};

// Under is a sibling of Holder and so untouched by changes to Holder, Inner or Target. It lies
// behind Target at the tested point, so a rule that takes Target out shows as Under becoming the
// first hit rather than as an empty list. Holder and Inner get no Image here.
TEST_P(RaycastRulesTest, WhatIsHitAtThePoint) {
    auto& canvas = MakeCanvas("Canvas");
    MakeUi("Under", &canvas.transform(), {0, 0}, {400, 400}).AddComponent<Image>();
    auto& holder = MakeUi("Holder", &canvas.transform(), {0, 0}, {400, 400});
    auto& inner = MakeUi("Inner", &holder.transform(), {0, 0}, {400, 400});
    auto& target = MakeUi("Target", &inner.transform(), {0, 0}, {200, 200});
    target.AddComponent<Image>();
    // No frame is stepped between the change and the raycast, so the raycast has to work from the
    // current state of the tree.
    GetParam().change(holder, inner, target);
    const auto names = HitNames(ui().eventSystem(), {540, 960});
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastRulesTest,
    ::testing::Values(NoHitCase{"Baseline", [](GameObject&, GameObject&, GameObject&) {}, "Target"},
                      NoHitCase{"ScaleZero",
                                [](GameObject&, GameObject&, GameObject& target) {
                                    target.transform().SetLocalScale({0, 0, 0});
                                },
                                "Under"},
                      NoHitCase{"ParentFlattenedOnOneAxis",
                                [](GameObject& h, GameObject&, GameObject&) {
                                    // Target keeps its own scale of 1; the zero y scale inherited
                                    // from Holder is enough to leave it no area to hit.
                                    h.transform().SetLocalScale({1, 0, 1});
                                },
                                "Under"},
                      NoHitCase{"RaycastTargetOff",
                                [](GameObject&, GameObject&, GameObject& target) {
                                    target.GetComponent<Image>()->raycastTarget = false;
                                },
                                "Under"},
                      NoHitCase{"GraphicDisabled",
                                [](GameObject&, GameObject&, GameObject& target) {
                                    target.GetComponent<Image>()->SetEnabled(false);
                                },
                                "Under"},
                      NoHitCase{"ObjectInactive",
                                [](GameObject&, GameObject& i, GameObject&) { i.SetActive(false); }, "Under"},
                      NoHitCase{"GroupBlocksRaycastsOff",
                                [](GameObject& h, GameObject&, GameObject&) {
                                    h.AddComponent<CanvasGroup>().blocksRaycasts = false;
                                },
                                "Under"},
                      NoHitCase{"GroupThatIgnoresItsParents",
                                [](GameObject& h, GameObject& i, GameObject&) {
                                    h.AddComponent<CanvasGroup>().blocksRaycasts = false;
                                    // Inner's group cuts Target off from Holder's group, so
                                    // blocksRaycasts = false further up no longer applies and
                                    // Target is hit again.
                                    i.AddComponent<CanvasGroup>().ignoreParentGroups = true;
                                },
                                "Target"},
                      NoHitCase{"DisabledGroupDoesNotCount",
                                [](GameObject& h, GameObject&, GameObject&) {
                                    auto& group = h.AddComponent<CanvasGroup>();
                                    group.blocksRaycasts = false;
                                    // The same setting as in the GroupBlocksRaycastsOff row, but a
                                    // disabled group has no effect, so the outcome is the
                                    // opposite.
                                    group.SetEnabled(false);
                                },
                                "Target"},
                      NoHitCase{"TransparentAndNotInteractableStillHit",
                                [](GameObject& h, GameObject&, GameObject&) {
                                    auto& group = h.AddComponent<CanvasGroup>();
                                    // Alpha and interactable have no say in raycasts; of the group
                                    // settings tried in these rows, blocksRaycasts is the one that
                                    // removes a hit.
                                    group.SetAlpha(0);
                                    group.interactable = false;
                                },
                                "Target"},
                      NoHitCase{"OutsideAMask",
                                [](GameObject& h, GameObject& i, GameObject&) {
                                    h.AddComponent<engine::RectMask2D>();
                                    // Holder's mask moves to x 640 to 1040, and Inner's shift of
                                    // -300 brings Target back to x 440 to 640. The tested point, x
                                    // 540, is therefore inside Target but 100 pixels outside the
                                    // mask.
                                    UiFixture::RectOf(h).SetAnchoredPosition({300, 0});
                                    UiFixture::RectOf(i).SetAnchoredPosition({-300, 0});
                                },
                                "Under"},
                      NoHitCase{"InsideAMask",
                                [](GameObject& h, GameObject&, GameObject&) {
                                    // With nothing moved the mask spans x 340 to 740 and contains
                                    // the point, so the mask component by itself does not stop the
                                    // hit.
                                    h.AddComponent<engine::RectMask2D>();
                                },
                                "Target"}),
    CaseName());

// Press, drag and release
// ---------------------------------------------------------------------------------------

struct GestureCase {
    std::string name;
    std::function<void(GameObject& root)> setUp;
    std::function<void(PointerInjector&)> gesture;
    std::vector<std::string> events;
};

class PointerRulesTest : public UiFixture,
                         public ::testing::WithParamInterface<std::tuple<GestureCase, bool>> {};

// Each row runs twice, once with the mouse and once with touch, and both runs must produce the
// same log. In the log the name after "@" is the object under the pointer, which can differ from
// the one that receives the event: a tap on Label sends Up and Click to the button as
// "button:Up@Label".
TEST_P(PointerRulesTest, PressDragReleaseAndClick) {
    const auto& [row, touch] = GetParam();
    GameObject* root = Spawn("Prefabs/Pointer");
    ASSERT_NE(root, nullptr);
    // Calling an empty std::function throws, and most rows leave setUp empty.
    if (row.setUp) {
        row.setUp(*root);
    }
    test().Step();
    pointer().useTouch = touch;
    row.gesture(pointer());
    EXPECT_EQ(events(), row.events);
    // A gesture that produces the right events but logs an error on the way still fails.
    EXPECT_EQ(test().ErrorCount(), 0u);
}

const Vector2 kButton{540, 1460};
const Vector2 kOther{540, 1260};
const Vector2 kDragger{540, 960};
const Vector2 kItem{540, 560};

// Switches off both the ScrollRect and the recorder on Scroll, so a drag that starts on Item finds
// neither of them enabled there. The press then stays with Item, and the row that uses this
// expects a click.
void DisableScrolling(GameObject& root) {
    auto& scroll = UiFixture::At(root, "Scroll");
    scroll.GetComponent<engine::ScrollRect>()->SetEnabled(false);
    scroll.GetComponent<uitest::DragRecorder>()->SetEnabled(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerRulesTest,
                         ::testing::Combine(::testing::Values(
                                                GestureCase{
                                                    "TapOnTheLabelReachesTheButtonAndEntersTheLabel",
                                                    {},
                                                    [](auto& p) { p.Tap(kButton); },
                                                    {"button:Down", "button:Up@Label", "button:Click"}},
                                                GestureCase{"ReleasedElsewhereGivesUpWithoutClick",
                                                            {},
                                                            [](auto& p) {
                                                                p.Press(kButton);
                                                                p.Move(kOther);
                                                                // Up still goes to the object that was pressed,
                                                                // although the pointer is now over Other. The click
                                                                // is lost because the release is on a different
                                                                // object, and Other gets nothing as it was never
                                                                // pressed.
                                                                p.Release(kOther);
                                                            },
                                                            {"button:Down", "button:Up@Other"}},
                                                GestureCase{
                                                    "MovingTheThresholdExactlyIsNoDrag",
                                                    {},
                                                    [](auto& p) {
                                                        p.Press(kDragger);
                                                        // The move is exactly 10 pixels and must not begin a
                                                        // drag, so the log holds no BeginDrag and the click
                                                        // survives.
                                                        p.Move(kDragger + Vector2{10, 0});
                                                        p.Release(kDragger + Vector2{10, 0});
                                                    },
                                                    {"dragger:Down", "dragger:Up@Dragger", "dragger:Click"}},
                                                GestureCase{
                                                    "DragOnItsOwnHandlerStillClicks",
                                                    {},
                                                    [](auto& p) {
                                                        // Two steps of 20 pixels: the first passes the
                                                        // threshold and gives BeginDrag and Drag, the second
                                                        // another Drag. Pressed and dragged object are the
                                                        // same here, so the press is kept and Click comes
                                                        // between Up and EndDrag.
                                                        p.Drag(kDragger, kDragger + Vector2{40, 0}, 2);
                                                    },
                                                    {"dragger:Down", "dragger:BeginDrag", "dragger:Drag",
                                                     "dragger:Drag", "dragger:Up@Dragger", "dragger:Click",
                                                     "dragger:EndDrag"}},
                                                GestureCase{"DropGoesToTheHandlerUnderTheRelease",
                                                            {},
                                                            [](auto& p) {
                                                                // The release is over Back, so Dragger gets Up but
                                                                // no Click. Drop goes to Back, after Up and before
                                                                // EndDrag, and carries Dragger as the dragged
                                                                // object.
                                                                p.Drag(kDragger, {100, 100}, 2);
                                                            },
                                                            {"dragger:Down", "dragger:BeginDrag",
                                                             "dragger:Drag", "dragger:Drag",
                                                             "dragger:Up@Back", "back:Drop<Dragger>",
                                                             "dragger:EndDrag"}},
                                                GestureCase{"ScrollViewTakesADragFromAChildButton",
                                                            {},
                                                            [](auto& p) {
                                                                // The drag handler is Scroll, not the pressed Item.
                                                                // Item therefore gets its Up as soon as the drag
                                                                // begins, before the first scroll:Drag, and no click
                                                                // follows at the release.
                                                                p.Drag(kItem, kItem + Vector2{0, 40}, 1);
                                                            },
                                                            {"item:Down", "scroll:BeginDrag", "item:Up@Item",
                                                             "scroll:Drag", "scroll:EndDrag"}},
                                                GestureCase{"ScrollingSwitchedOffLetsTheChildButtonClick",
                                                            DisableScrolling,
                                                            [](auto& p) {
                                                                // The same 40 pixel movement as in the row before,
                                                                // now with no drag handler to take it, so moving
                                                                // beyond the threshold does not cost the click.
                                                                p.Drag(kItem, kItem + Vector2{0, 40}, 1);
                                                            },
                                                            {"item:Down", "item:Up@Item", "item:Click"}},
                                                GestureCase{"MaskedOutChildIsNotHit",
                                                            {},
                                                            [](auto& p) { p.Tap({540, 160}); },
                                                            {}}),
                                            ::testing::Bool()),
                         [](const auto& row) {
                             // Both runs of a row share its name, and the suffix keeps the test
                             // names unique, as GoogleTest requires.
                             return std::get<0>(row.param).name +
                                    (std::get<1>(row.param) ? "Touch" : "Mouse");
                         });

TEST_F(UiFixture, ScrollViewMovesItsContentClampedToTheViewport) {
    GameObject* root = Spawn("Prefabs/Pointer");
    auto& content = RectOf(At(*root, "Scroll/Content"));
    auto& scroll = *At(*root, "Scroll").GetComponent<engine::ScrollRect>();
    // 1 is the top of the content and 0 the bottom; the view starts at the top.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);
    // The content follows the pointer from where the drag began: the first step of 100 only starts it.
    pointer().Drag(kItem, kItem + Vector2{0, 300}, 3);
    // Of the 300 pixels dragged, 100 go to starting the drag and 200 move the content. With a
    // scroll range of 800 the normalized position becomes 1 - 200 / 800 = 0.75.
    EXPECT_EQ(content.anchoredPosition(), (Vector2{0, 200}));
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 200.0f / 800.0f, 1e-4f);
    // Dragging down past the top stops with the content's top at the viewport's.
    pointer().Drag(kItem, kItem + Vector2{0, -700}, 2);
    // The second step of 350 would take the content from 200 to -150, and clamping holds it at 0.
    EXPECT_EQ(content.anchoredPosition(), (Vector2{0, 0}));
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition().y, 800.0f, 1e-3f);
}

// ExecuteOn calls handlers on the given object alone and returns whether there was one for that
// kind of event. This differs from a real tap, where a press on Label reaches the button above it.
// No frame or input is needed, as the event data is filled in by hand.
TEST_F(UiFixture, ExecuteOnRunsOnlyThatObjectsHandlers) {
    GameObject* root = Spawn("Prefabs/Pointer");
    engine::PointerEventData data;
    data.position = {1, 2};
    EXPECT_FALSE(EventSystem::ExecuteOn(At(*root, "Button/Label"), data, PointerEventKind::PointerClick));
    EXPECT_TRUE(events().empty()) << "no bubbling to the button";
    EXPECT_TRUE(EventSystem::ExecuteOn(At(*root, "Button"), data, PointerEventKind::PointerClick));
    EXPECT_TRUE(EventSystem::ExecuteOn(At(*root, "Dragger"), data, PointerEventKind::BeginDrag));
    // Having drag handlers does not make Dragger accept Drop, so the call returns false and adds
    // nothing to the log.
    EXPECT_FALSE(EventSystem::ExecuteOn(At(*root, "Dragger"), data, PointerEventKind::Drop));
    EXPECT_EQ(events(), (std::vector<std::string>{"button:Click", "dragger:BeginDrag"}));
}

TEST_F(UiFixture, TouchesArePointersByFingerAndMultiTouchOffKeepsTheFirst) {
    GameObject* root = Spawn("Prefabs/Pointer");
    ASSERT_NE(root, nullptr);
    // Two fingers at once: each is its own pointer.
    input().TouchBegin(4, kButton);
    // The ids 4 and 7 are finger ids rather than positions in a list, and the pointer data is
    // looked up by the same numbers.
    input().TouchBegin(7, kOther);
    test().Step();
    EXPECT_TRUE(ui().eventSystem().IsPointerOverGameObject(4));
    // Checked with ASSERT because the next line dereferences the pointer.
    ASSERT_NE(ui().eventSystem().GetPointerData(7), nullptr);
    EXPECT_EQ(ui().eventSystem().GetPointerData(7)->pointerPress->name(), "Other");
    input().TouchEnd(4, kButton);
    input().TouchEnd(7, kOther);
    test().Step();
    EXPECT_EQ(events(), (std::vector<std::string>{"button:Down", "other:Down", "button:Up@Label",
                                                  "button:Click", "other:Up@Other", "other:Click"}));
    // Pointer data lasts as long as the touch: once the frame with the release has run, the lookup
    // gives null, so callers must not assume a pointer for a lifted finger.
    EXPECT_EQ(ui().eventSystem().GetPointerData(4), nullptr);

    events().clear();
    // From here the second finger is ignored from press to release. The same input as above now
    // logs events for the button alone, without any Down, Up or Click for Other.
    engine::Input::SetMultiTouchEnabled(false);
    input().TouchBegin(4, kButton);
    input().TouchBegin(7, kOther);
    test().Step();
    input().TouchEnd(4, kButton);
    input().TouchEnd(7, kOther);
    test().Step();
    EXPECT_EQ(events(), (std::vector<std::string>{"button:Down", "button:Up@Label", "button:Click"}));
}

TEST_F(UiFixture, PointerOverUiFollowsTheCurrentRaycast) {
    ASSERT_NE(Spawn("Prefabs/Order"), nullptr);
    input().TouchBegin(0, {540, 960});
    test().Step();
    EXPECT_TRUE(ui().eventSystem().IsPointerOverGameObject(0));
    EXPECT_EQ(ui().eventSystem().GetPointerData(0)->pointerEnter->name(), "C");
    // The finger stays down but moves to a point with no graphic under it. Being over the UI is
    // decided anew from the current position, not from where the press began.
    input().TouchMove(0, {10, 10});
    test().Step();
    EXPECT_FALSE(ui().eventSystem().IsPointerOverGameObject(0));
    input().TouchEnd(0, {10, 10});
    test().Step();
    // A mouse without a pressed button is no pointer: nothing hovers on a phone.
    input().MouseMove({540, 960});
    test().Step();
    EXPECT_FALSE(ui().eventSystem().IsPointerOverGameObject());
    EXPECT_EQ(ui().eventSystem().GetPointerData(engine::PointerEventData::kMouseLeftId), nullptr);
}

// Replaces the collider lookup with a function that records each ray, so the test can count
// lookups as well as events. The camera stands at x 0, so a touch left of the screen centre gives
// a ray with negative x, which hits the sticker, and one to the right hits nothing.
TEST_F(UiFixture, ColliderMouseEventsGoToTheNearestHitUntilRelease) {
    auto& eye = world().CreateObject("Eye");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>();
    auto& sticker = world().CreateObject("Sticker");
    sticker.AddComponent<uitest::MouseRecorder>().label = "sticker";
    std::vector<engine::Vector3> rays;
    ui().colliderMouseEvents().nearestColliderHit = [&](const engine::Ray& ray) -> GameObject* {
        rays.push_back(ray.direction());
        return ray.direction().x < 0 ? &sticker : nullptr;
    };
    input().TouchBegin(0, {100, 960});
    // The log fits one event a frame: Down in the first of these three, Drag in the other two and
    // in the frame after the move, Up on release. The last frame adds nothing.
    test().Step(3);
    input().TouchMove(0, {900, 960});
    test().Step();
    input().TouchEnd(0, {900, 960});
    test().Step(2);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"sticker:MouseDown", "sticker:MouseDrag", "sticker:MouseDrag",
                                        "sticker:MouseDrag", "sticker:MouseUp"}));
    // The drag at x 900 still reached the sticker although a ray there would miss. The single ray
    // shows why: the target is looked up at the press and kept until the release.
    ASSERT_EQ(rays.size(), 1u);

    // A press that hits nothing sends nothing, and without touches acting as the mouse a touch is not a
    // press.
    events().clear();
    pointer().Tap({900, 960});
    engine::Input::SetSimulateMouseWithTouches(false);
    // This point would hit the sticker if the touch counted as a mouse press. The ray count of 2
    // below comes from the first press and the missed tap, so this tap does not even start a
    // lookup.
    pointer().Tap({100, 960});
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(rays.size(), 2u);
}

} // namespace
