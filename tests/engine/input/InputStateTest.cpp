/*
 * Feeds scripted key, mouse and touch events to an InputSystem and compares what the static Input
 * queries report after each frame with one expected line of text. In the parameterised test a
 * frame is an optional injection, then a step of the world, then Observe. One InputSystem serves
 * all frames of a case, so held keys, tracked fingers and the mouse position carry over and the
 * order of the frames matters. A separate test uses the queries with no InputSystem alive, then
 * with one built by hand and sampled directly.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a new phase. A value outside the five falls through to the question mark, which then shows up
// as a mismatch in the compared line.
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    return "?";
}

// What the game can read this frame, in one line.
std::string Observe() {
    // The flags stand in a fixed order: D for pressed in this frame, H for held, U for released in
    // this frame, a dash for false. So DH- is the first frame of a press, -H- a later one and --U
    // the release. Space shows only its D flag. The word touches is written even when no touch
    // follows, and the expected lines count on it.
    std::string line = fmt::format(
        "esc {}{}{} space {} mouse {}{}{} at {},{} touches", Input::GetKeyDown(KeyCode::Escape) ? "D" : "-",
        Input::GetKey(KeyCode::Escape) ? "H" : "-", Input::GetKeyUp(KeyCode::Escape) ? "U" : "-",
        Input::GetKeyDown(KeyCode::Space) ? "D" : "-", Input::GetMouseButtonDown(0) ? "D" : "-",
        Input::GetMouseButton(0) ? "H" : "-", Input::GetMouseButtonUp(0) ? "U" : "-",
        Input::mousePosition().x, Input::mousePosition().y);
    for (int i = 0; i < Input::touchCount(); ++i) {
        const auto touch = Input::GetTouch(i);
        // A touch adds an item such as 3:Moved@110,190d10,-10, which is finger id, phase, position
        // and, after the d, the delta. The blank comes first so that a line without touches has
        // none at its end.
        line += fmt::format(" {}:{}@{},{}d{},{}", touch.fingerId, PhaseName(touch.phase), touch.position.x,
                            touch.position.y, touch.deltaPosition.x, touch.deltaPosition.y);
    }
    return line;
}

struct InputCase {
    // Used as the gtest parameter name, so it must be unique in the suite and made of letters and
    // digits.
    std::string name;
    // When true, the expected lines have the mouse button and position follow a touch.
    bool simulateMouse;
    // When false, a finger that lands while another is tracked is expected to be ignored.
    bool multiTouch;
    // What is reported before each frame, and what the game reads in it.
    std::vector<std::pair<std::function<void(InputSystem&)>, std::string>> frames;
};

class InputStateTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputStateTest, SampledOncePerFrame) {
    // The world is built anew for each case, so that a case starts with no key held and the mouse
    // at 0,0.
    engine::testing::TestWorld test;
    InputSystem& input = test.runtime().input();
    // Both switches are set before the first injection, because the expected line of frame 0
    // already depends on them.
    input.simulateMouseWithTouches = GetParam().simulateMouse;
    input.multiTouchEnabled = GetParam().multiTouch;
    int frame = 0;
    for (const auto& [inject, expected] : GetParam().frames) {
        // Calling an empty std::function throws std::bad_function_call, so frames without new
        // input skip the call.
        if (inject) {
            inject(input);
        }
        // The step has to stand between the injection and the read: the expected text describes
        // the frame that takes the events in.
        test.Step();
        // A mismatch does not end the loop, so later frames are still compared; the message gives
        // the index of the frame, counted from 0.
        EXPECT_EQ(Observe(), expected) << "frame " << frame;
        ++frame;
    }
}

// Marks a frame in which nothing is reported, to see what the passing of a frame alone changes.
const auto none = std::function<void(InputSystem&)>();

INSTANTIATE_TEST_SUITE_P(
    Cases, InputStateTest,
    ::testing::Values(
        InputCase{"KeyDownLastsTheFrameAndReleaseWaitsForTheNext",
                  true,
                  true,
                  {{[](InputSystem& in) { in.PressKey(KeyCode::Escape); },
                    "esc DH- space - mouse --- at 0,0 touches"},
                   {none, "esc --U space - mouse --- at 0,0 touches"},
                   {none, "esc --- space - mouse --- at 0,0 touches"}}},
        InputCase{"HeldKeyAndASecondKey",
                  true,
                  true,
                  {{[](InputSystem& in) { in.KeyDown(KeyCode::Escape); },
                    "esc DH- space - mouse --- at 0,0 touches"},
                   {[](InputSystem& in) { in.PressKey(KeyCode::Space); },
                    "esc -H- space D mouse --- at 0,0 touches"},
                   {[](InputSystem& in) { in.KeyUp(KeyCode::Escape); },
                    "esc --U space - mouse --- at 0,0 touches"}}},
        InputCase{"MouseClickInOneQueueIsSeenAsPressThenRelease",
                  true,
                  true,
                  {{[](InputSystem& in) {
                        // Both events are reported before the same step, yet they are expected one
                        // per frame. The press reads DH- at 10,20, and the release with its
                        // position 12,22 waits for the next frame, which injects nothing.
                        in.MouseDown({10, 20});
                        in.MouseUp({12, 22});
                    },
                    "esc --- space - mouse DH- at 10,20 touches"},
                   {none, "esc --- space - mouse --U at 12,22 touches"},
                   {none, "esc --- space - mouse --- at 12,22 touches"}}},
        InputCase{"TouchPhasesAndDeltasDriveTheMouse",
                  true,
                  true,
                  {{[](InputSystem& in) {
                        in.TouchBegin(3, {100, 200});
                    },
                    "esc --- space - mouse DH- at 100,200 touches 3:Began@100,200d0,0"},
                   {[](InputSystem& in) {
                        // The delta is the new position minus the last one: 110 - 100 = 10 and 190
                        // - 200 = -10. In the next frame, without an event, the phase turns to
                        // Stationary and the delta to 0,0.
                        in.TouchMove(3, {110, 190});
                    },
                    "esc --- space - mouse -H- at 110,190 touches 3:Moved@110,190d10,-10"},
                   {none, "esc --- space - mouse -H- at 110,190 touches 3:Stationary@110,190d0,0"},
                   {[](InputSystem& in) {
                        // The ending touch still reports its last move, 115 - 110 = 5. One frame
                        // later the touch is gone, while the mouse stays at 115,190.
                        in.TouchEnd(3, {115, 190});
                    },
                    "esc --- space - mouse --U at 115,190 touches 3:Ended@115,190d5,0"},
                   {none, "esc --- space - mouse --- at 115,190 touches"}}},
        InputCase{"TouchesAsMouseOffLeavesTheMouseAlone",
                  false,
                  true,
                  {{[](InputSystem& in) {
                        // The touch itself is still reported while the mouse keeps its initial
                        // state. TouchCancel takes no position, so the canceled touch stays at 5,6
                        // with a zero delta.
                        in.TouchBegin(0, {5, 6});
                    },
                    "esc --- space - mouse --- at 0,0 touches 0:Began@5,6d0,0"},
                   {[](InputSystem& in) { in.TouchCancel(0); },
                    "esc --- space - mouse --- at 0,0 touches 0:Canceled@5,6d0,0"}}},
        InputCase{"MultiTouchOnReportsEveryFinger",
                  true,
                  true,
                  {{[](InputSystem& in) {
                        // Both fingers are listed, but the mouse follows the first one, at 1,1,
                        // and not the second at 2,2.
                        in.TouchBegin(0, {1, 1});
                        in.TouchBegin(1, {2, 2});
                    },
                    "esc --- space - mouse DH- at 1,1 touches 0:Began@1,1d0,0 1:Began@2,2d0,0"}}},
        InputCase{"MultiTouchOffReportsOnlyTheFirstFinger",
                  true,
                  false,
                  {{[](InputSystem& in) {
                        in.TouchBegin(0, {1, 1});
                    },
                    "esc --- space - mouse DH- at 1,1 touches 0:Began@1,1d0,0"},
                   {[](InputSystem& in) {
                        // Finger 0 has no event in this frame and so reads Stationary, and the new
                        // finger leaves no trace in the line.
                        in.TouchBegin(1, {2, 2});
                    },
                    "esc --- space - mouse -H- at 1,1 touches 0:Stationary@1,1d0,0"},
                   {[](InputSystem& in) {
                        in.TouchEnd(0, {1, 1});
                    },
                    "esc --- space - mouse --U at 1,1 touches 0:Ended@1,1d0,0"},
                   // The second finger went down while the first was tracked: it stays unreported.
                   {none, "esc --- space - mouse --- at 1,1 touches"},
                   {[](InputSystem& in) {
                        // Finger 0 has ended by now, so a new finger is taken up again and drives
                        // the mouse.
                        in.TouchBegin(2, {3, 3});
                    },
                    "esc --- space - mouse DH- at 3,3 touches 2:Began@3,3d0,0"}}}),
    [](const auto& row) { return row.param.name; });

TEST(InputFacadeTest, WithoutAnInputSystemNothingIsPressedAndTouchesAreOutOfRange) {
    // Depends on every earlier InputSystem in the process being gone by the time this test runs.
    EXPECT_EQ(InputSystem::Current(), nullptr);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // The other queries answer false or zero without a system, but an index has no neutral answer:
    // 0 is already beyond a count of 0.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    {
        // Construction makes this object the current one, and the end of the block destroys it,
        // which the last check of the test relies on.
        InputSystem input;
        EXPECT_EQ(InputSystem::Current(), &input);
        // Set through the static function and read from the object, to show that both work on one
        // setting.
        Input::SetMultiTouchEnabled(false);
        EXPECT_FALSE(input.multiTouchEnabled);
        // Typed text becomes readable with the next Sample and lasts until the one after it, which
        // finds nothing new and leaves the string empty.
        input.TypeText("你好");
        input.Sample();
        EXPECT_EQ(Input::inputString(), "你好");
        EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
        input.Sample();
        EXPECT_EQ(Input::inputString(), "");
    }
    EXPECT_EQ(InputSystem::Current(), nullptr);
}

} // namespace
