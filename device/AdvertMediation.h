/*
 * An abstract interface to an advert service. Requests go in through its virtual methods; the load
 * and show calls return nothing, and events come back through the object that Notices() hands out.
 */
#pragma once

#include "device/AdvertNotices.h"

#include <string>
#include <vector>

namespace engine::device {

enum class AdUnit { RewardedVideo, Interstitial, Offerwall, Banner };
enum class BannerSize { Smart, Standard };
enum class BannerPosition { Top, Bottom };

// The advert mediation service: rewarded videos, interstitials and a banner.
class AdvertMediation {
public:
    static constexpr const char* DefaultRewardedPlacement = "DefaultRewardedVideo";

    // Virtual, so that deleting an implementation through this type runs its own destructor.
    virtual ~AdvertMediation() = default;

    // appKey is 8 hexadecimal digits.
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // An empty placement shows the default placement.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadDemandOnlyRewardedVideo(const std::string& instanceId) = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // Size and position are fixed here, since DisplayBanner and HideBanner take neither.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    // A reference, so that subscribers and the implementation share the same notices.
    virtual AdvertNotices& Notices() = 0;
};

} // namespace engine::device
