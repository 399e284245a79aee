/*
 * Begin stores the time and the callback, and later updates take off the unscaled frame delta,
 * refresh the label and fire the callback at zero.
 */
#include "device/overlays/VideoCountdown.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace engine::device {

void VideoCountdown::Begin(double seconds, std::function<void()> finished) {
    remaining_ = std::max(0.0, seconds);
    beganFrame_ = world().clock().frameCount();
    finished_ = std::move(finished);
    ShowRemaining();
}

void VideoCountdown::Update() {
    const Clock& clock = world().clock();
    if (!finished_ || clock.frameCount() == beganFrame_) {
        return;
    }
    remaining_ = std::max(0.0, remaining_ - static_cast<double>(clock.unscaledDeltaTime()));
    ShowRemaining();
    if (remaining_ <= 0.0) {
        // Emptied before the call, so later updates do nothing and the callback may call Begin
        // again.
        std::exchange(finished_, nullptr)();
    }
}

void VideoCountdown::ShowRemaining() {
    if (Text* text = label.Get()) {
        // Rounded up: 4.2 s left reads 5, and 0 shows only once the count is over.
        text->text = fmt::format("Reward in {} s", static_cast<int>(std::ceil(remaining_)));
    }
}

} // namespace engine::device
