/*
 * Turns queued events into one frame's picture of keys, mouse, touches and typed text. Sample runs
 * the steps in a fixed order: StartFrame clears the one-frame marks, Apply takes events from the
 * front until one has to wait, ReportTouches lists the fingers, and ReportMouse combines the raw
 * buttons with that list. An event waits when it would undo a change made in the same frame, so a
 * quick press and release show in separate frames.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Guards the per-button arrays: for a button out of range the getters answer false and Apply drops
// the event.
bool ValidButton(int button) {
    return button >= 0 && button < InputState::kMouseButtons;
}
std::size_t Index(int button) {
    return static_cast<std::size_t>(button);
}

} // namespace

bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && mouseHeld_[Index(button)];
}
bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && mouseDown_[Index(button)];
}
bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouseUp_[Index(button)];
}

const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("Index out of bounds: no touch " + std::to_string(index));
    }
    return touches_[static_cast<std::size_t>(index)];
}

// The result points into fingers_, so it must not be kept across an insertion or removal.
InputState::Finger* InputState::FindFinger(int id) {
    for (auto& finger : fingers_) {
        if (finger.id == id) {
            return &finger;
        }
    }
    return nullptr;
}

void InputState::StartFrame() {
    down_.clear();
    up_.clear();
    rawDown_.fill(false);
    rawUp_.fill(false);
    inputString_.clear();
    // A finger that ended stays for the frame that reports its end and is removed here, at the
    // start of the next.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended || f.canceled; });
    // Frees the single-touch slot once its finger is gone, so that a new one can claim it.
    if (primaryFinger_ && FindFinger(*primaryFinger_) == nullptr) {
        primaryFinger_.reset();
    }
    for (auto& finger : fingers_) {
        // Makes deltaPosition cover this frame's movement only.
        finger.previous = finger.position;
        finger.began = false;
    }
}

// Returns false, with the state unchanged, when the event must wait for the next frame. True means
// it is dealt with, even if it had no effect.
bool InputState::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::KeyDown:
        if (up_.count(event.key) != 0) {
            return false;
        }
        // insert tells whether the key is new, so a second KeyDown for a held key is not marked as
        // another press.
        if (held_.insert(event.key).second) {
            down_.insert(event.key);
        }
        return true;
    case Kind::KeyUp:
        if (down_.count(event.key) != 0) {
            return false;
        }
        if (held_.erase(event.key) != 0) {
            up_.insert(event.key);
        }
        return true;
    case Kind::MouseMove:
        mousePosition_ = event.position;
        return true;
    case Kind::MouseDown:
        // False would leave the event at the front of the queue and block those behind it for
        // good.
        if (!ValidButton(event.button)) {
            return true;
        }
        if (rawUp_[Index(event.button)]) {
            return false;
        }
        mousePosition_ = event.position;
        if (!rawHeld_[Index(event.button)]) {
            rawHeld_[Index(event.button)] = true;
            rawDown_[Index(event.button)] = true;
        }
        return true;
    case Kind::MouseUp:
        if (!ValidButton(event.button)) {
            return true;
        }
        if (rawDown_[Index(event.button)]) {
            return false;
        }
        mousePosition_ = event.position;
        if (rawHeld_[Index(event.button)]) {
            rawHeld_[Index(event.button)] = false;
            rawUp_[Index(event.button)] = true;
        }
        return true;
    case Kind::TouchBegin: {
        if (Finger* existing = FindFinger(event.fingerId)) {
            // The same finger again: once it has ended it may come back next frame; while down it just moves.
            if (existing->ended || existing->canceled) {
                return false;
            }
            existing->position = event.position;
            return true;
        }
        Finger finger;
        finger.id = event.fingerId;
        finger.position = event.position;
        finger.previous = event.position;
        finger.order = nextOrder_++;
        finger.began = true;
        fingers_.push_back(finger);
        return true;
    }
    case Kind::TouchMove:
        if (Finger* finger = FindFinger(event.fingerId);
            finger != nullptr && !finger->ended && !finger->canceled) {
            finger->position = event.position;
        }
        return true;
    case Kind::TouchEnd:
    case Kind::TouchCancel: {
        Finger* finger = FindFinger(event.fingerId);
        if (finger == nullptr || finger->ended || finger->canceled) {
            return true;
        }
        // A tap shorter than a frame: the finger shows as Began now and its end is applied in the
        // next sample.
        if (finger->began) {
            return false;
        }
        // A cancel keeps the finger's last position; the event's own is not read.
        if (event.kind == Kind::TouchEnd) {
            finger->position = event.position;
            finger->ended = true;
        } else {
            finger->canceled = true;
        }
        return true;
    }
    case Kind::Text:
        inputString_ += event.text;
        return true;
    }
    return true;
}

void InputState::ReportTouches(bool multiTouchEnabled) {
    touches_.clear();
    if (multiTouchEnabled) {
        // Turning multi-touch off later thus starts with no finger chosen.
        primaryFinger_.reset();
    } else if (!primaryFinger_) {
        // Only a finger that began this frame may take the free slot. If fingers 0 and 1 are down
        // and 0 lifts, 1 stays unreported instead of appearing without a Began.
        for (const auto& finger : fingers_) {
            if (finger.began) {
                primaryFinger_ = finger.id;
                break;
            }
        }
    }
    for (const auto& finger : fingers_) {
        if (!multiTouchEnabled && (!primaryFinger_ || finger.id != *primaryFinger_)) {
            continue;
        }
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        touch.deltaPosition = finger.began ? Vector2::zero() : finger.position - finger.previous;
        // Began never meets an end here, because Apply holds the end back. An end outranks
        // movement, which still shows in deltaPosition.
        if (finger.began) {
            touch.phase = TouchPhase::Began;
        } else if (finger.canceled) {
            touch.phase = TouchPhase::Canceled;
        } else if (finger.ended) {
            touch.phase = TouchPhase::Ended;
        } else if (!touch.deltaPosition.Equals(Vector2::zero())) {
            touch.phase = TouchPhase::Moved;
        } else {
            touch.phase = TouchPhase::Stationary;
        }
        touches_.push_back(touch);
    }
}

// Starts from the raw buttons each frame and lays the first touch over button 0, so a simulated
// press never enters the raw arrays. Needs touches_ from this frame, hence its place after
// ReportTouches.
void InputState::ReportMouse(bool simulateMouseWithTouches) {
    mouseHeld_ = rawHeld_;
    mouseDown_ = rawDown_;
    mouseUp_ = rawUp_;
    if (!simulateMouseWithTouches || touches_.empty()) {
        return;
    }
    const Touch& first = touches_.front();
    const bool over = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    mousePosition_ = first.position;
    // With the real button idle, a touch that begins, moves and ends gives down and held, then
    // held, then up alone.
    mouseDown_[0] = mouseDown_[0] || first.phase == TouchPhase::Began;
    mouseHeld_[0] = mouseHeld_[0] || !over;
    mouseUp_[0] = mouseUp_[0] || over;
}

void InputState::Sample(std::deque<InputEvent>& queue, bool simulateMouseWithTouches,
                        bool multiTouchEnabled) {
    StartFrame();
    while (!queue.empty()) {
        // The waiting event stays queued with those behind it, which keeps their order. Press A,
        // release A, press B: the first sample takes the press of A, the second takes the other
        // two.
        if (!Apply(queue.front())) {
            break;
        }
        queue.pop_front();
    }
    ReportTouches(multiTouchEnabled);
    ReportMouse(simulateMouseWithTouches);
}

} // namespace engine
