#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Keys, mouse buttons and touches as one frame sees them. "Down" and "up" flags hold for the whole frame in
// which the change was sampled.
class InputState {
public:
    static constexpr int kMouseButtons = 3;

    // Applies the queued events of one frame. An event that would undo a change made earlier in the same
    // sampling (a release of a press, the end of a touch that began) waits for the next frame together with
    // everything queued after it, so that every press is seen before its release.
    void Sample(std::deque<InputEvent>& queue, bool simulateMouseWithTouches, bool multiTouchEnabled);

    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
    bool anyKeyDown() const { return !down_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2]; }

    // Buttons 0 (primary) to 2; other numbers read as not pressed.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Pixels, origin bottom-left, y up; z is 0.
    Vector3 mousePosition() const { return Vector3{mousePosition_.x, mousePosition_.y, 0.0f}; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // std::out_of_range outside [0, touchCount).
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // The text typed this frame, UTF-8.
    const std::string& inputString() const { return inputString_; }

private:
    struct Finger {
        int id = 0;
        Vector2 position;
        Vector2 previous;
        std::uint64_t order = 0;
        bool began = false;
        bool ended = false;
        bool canceled = false;
    };

    void StartFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    Finger* FindFinger(int id);
    void ReportTouches(bool multiTouchEnabled);
    void ReportMouse(bool simulateMouseWithTouches);

    std::set<KeyCode> held_;
    std::set<KeyCode> down_;
    std::set<KeyCode> up_;

    // The mouse as the host reports it, and as the game reads it (with touch 0 acting as button 0).
    std::array<bool, kMouseButtons> rawHeld_{};
    std::array<bool, kMouseButtons> rawDown_{};
    std::array<bool, kMouseButtons> rawUp_{};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 mousePosition_;

    std::vector<Finger> fingers_; // in the order they went down
    std::uint64_t nextOrder_ = 0;
    // With multi-touch off, the one finger that is reported.
    std::optional<int> primaryFinger_;
    std::vector<Touch> touches_;
    std::string inputString_;
};

} // namespace engine
