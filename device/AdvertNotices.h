#pragma once

#include "device/Notice.h"

#include <string>

namespace engine::device {

// The notices of the advert mediation service.
struct AdvertNotices {
    Notice<> rewardedVideoOpened;
    Notice<> rewardedVideoClicked;
    Notice<> rewardedVideoClosed;
    // The placement the video was shown for.
    Notice<std::string> rewardedVideoRewarded;
    Notice<> interstitialShown;
    Notice<> interstitialClosed;
};

} // namespace engine::device
