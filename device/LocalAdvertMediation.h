#pragma once

#include "device/AdvertMediation.h"
#include "device/Dispatcher.h"
#include "device/Journal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::device {

// The desktop's advert mediation: draws nothing by itself (a screen observer may); a video or an
// interstitial that was asked for stays on screen until a control (the player's close button, a
// test) ends it. Notices go out through the dispatcher.
class LocalAdvertMediation final : public AdvertMediation {
public:
    static constexpr const char* Sink = "ads";

    enum class RewardOrder { RewardedThenClosed, ClosedThenRewarded };

    // What changed on the desktop's screen; the observer reads the new state from the service.
    enum class Screen { RewardedVideo, Interstitial, Banner };
    using ScreenObserver = std::function<void(Screen changed)>;

    struct BannerState {
        bool loaded = false;
        bool shown = false;
        BannerSize size = BannerSize::Smart;
        BannerPosition position = BannerPosition::Top;
    };

    LocalAdvertMediation(Journal& journal, Dispatcher& dispatcher);

    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    bool IsRewardedVideoAvailable() const override { return rewardedReady_; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadDemandOnlyRewardedVideo(const std::string& instanceId) override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool paused) override;
    AdvertNotices& Notices() override { return notices_; }

    // Controls. Each answers false, and does nothing, when there is nothing for it to act on.
    void SetRewardedVideoReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void SetRewardOrder(RewardOrder order) { rewardOrder_ = order; }

    // The placement of the video on screen, if any.
    std::optional<std::string> ShowingPlacement() const;
    // The video on screen plays to the end: opened, rewarded and closed.
    bool FinishWithReward();
    // The viewer closes the video early: opened and closed.
    bool CloseWithoutReward();
    // The video on screen could not start: no notice at all.
    bool FailToShow();
    // The viewer taps the video on screen.
    bool Click();
    // Another rewarded notice for the last video, which was rewarded already.
    bool SendDuplicateReward();
    // The reward of the last video, which was closed without it, arrives now.
    bool SendLateReward();

    bool IsInterstitialShowing() const { return interstitial_.has_value(); }
    bool ReportInterstitialShown();
    // The player closes the interstitial (shown first if it was not reported yet).
    bool CloseInterstitial();

    const BannerState& Banner() const { return banner_; }

    // Told inside the call that made the change: a video or an interstitial went on or off the
    // screen, or the banner changed.
    void SetScreenObserver(ScreenObserver observer) { screenObserver_ = std::move(observer); }

private:
    struct VideoShow {
        std::string placement;
        bool openedSent = false;
    };
    struct FinishedShow {
        std::string placement;
        bool rewarded = false;
    };
    struct InterstitialShow {
        std::string placement;
        bool shownSent = false;
    };

    void SendOpenedOnce();
    void PostRewarded(const std::string& placement);
    void PostClosed();
    void RecordBanner();
    void ScreenChanged(Screen screen) const;

    Journal& journal_;
    Dispatcher& dispatcher_;
    AdvertNotices notices_;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    RewardOrder rewardOrder_ = RewardOrder::RewardedThenClosed;
    std::optional<VideoShow> video_;
    std::optional<FinishedShow> lastVideo_;
    std::optional<InterstitialShow> interstitial_;
    BannerState banner_;
    ScreenObserver screenObserver_;
};

} // namespace engine::device
