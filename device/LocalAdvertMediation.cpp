/*
 * Imitates an advert service with state held in memory: a show request fills an optional for the
 * video or the interstitial, and the control methods later empty it. Notices go through the
 * dispatcher, whereas the screen observer is called directly, after the state it reads has been
 * updated. A finished video leaves a record behind, from which a duplicate or late reward can be
 * sent. Posted callbacks hold this object's address, so it must outlive them.
 */
#include "device/LocalAdvertMediation.h"

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace engine::device {
namespace {

// Banner leaves the switch for the final return, which also covers a value outside the enum.
const char* UnitName(AdUnit unit) {
    switch (unit) {
    case AdUnit::RewardedVideo:
        return "rewardedVideo";
    case AdUnit::Interstitial:
        return "interstitial";
    case AdUnit::Offerwall:
        return "offerwall";
    case AdUnit::Banner:
        break;
    }
    return "banner";
}

const char* SizeName(BannerSize size) {
    return size == BannerSize::Smart ? "smart" : "standard";
}
const char* PositionName(BannerPosition position) {
    return position == BannerPosition::Top ? "top" : "bottom";
}

// The cast matters, because isxdigit is undefined for negative char values. Both letter cases
// pass: "12ab34CD" is accepted, while "12ab34CG" fails on its last character.
bool IsAppKey(const std::string& key) {
    return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

} // namespace

LocalAdvertMediation::LocalAdvertMediation(Journal& journal, Dispatcher& dispatcher)
    : journal_(journal), dispatcher_(dispatcher) {}

// The key comes first, then the units in the caller's order: RewardedVideo and Banner give [key,
// "rewardedVideo", "banner"]. A malformed key leads to a warning and nothing more.
void LocalAdvertMediation::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    std::vector<std::string> arguments{appKey};
    for (AdUnit unit : units) {
        arguments.emplace_back(UnitName(unit));
    }
    journal_.Record(Sink, "Init", std::move(arguments));
    if (!IsAppKey(appKey)) {
        Debug::LogWarning(
            fmt::format("Advert mediation: the application key '{}' is not 8 hexadecimal digits", appKey));
    }
}

void LocalAdvertMediation::ShowRewardedVideo(const std::string& placement) {
    // The default is settled before journaling, so the record, ShowingPlacement and the reward
    // notice carry the same name.
    const std::string name = placement.empty() ? DefaultRewardedPlacement : placement;
    journal_.Record(Sink, "ShowRewardedVideo", {name});
    // A refused request has been journaled but posts no notice. Showing a video does not clear the
    // ready flag.
    if (!rewardedReady_ || video_) {
        return;
    }
    video_ = VideoShow{name};
    ScreenChanged(Screen::RewardedVideo);
}

void LocalAdvertMediation::LoadDemandOnlyRewardedVideo(const std::string& instanceId) {
    journal_.Record(Sink, "LoadDemandOnlyRewardedVideo", {instanceId});
}

// Leaves a record only; readiness comes from SetInterstitialReady.
void LocalAdvertMediation::LoadInterstitial() {
    journal_.Record(Sink, "LoadInterstitial");
}

void LocalAdvertMediation::ShowInterstitial(const std::string& placement) {
    journal_.Record(Sink, "ShowInterstitial", {placement});
    if (!interstitialReady_ || interstitial_) {
        return;
    }
    interstitial_ = InterstitialShow{placement};
    ScreenChanged(Screen::Interstitial);
}

void LocalAdvertMediation::LoadBanner(BannerSize size, BannerPosition position) {
    journal_.Record(Sink, "LoadBanner", {SizeName(size), PositionName(position)});
    // The shown flag is left alone: a first load stays hidden until DisplayBanner, and a reload of
    // a visible banner keeps it visible.
    banner_.loaded = true;
    banner_.size = size;
    banner_.position = position;
    RecordBanner();
    ScreenChanged(Screen::Banner);
}

void LocalAdvertMediation::DisplayBanner() {
    journal_.Record(Sink, "DisplayBanner");
    // A banner that never loaded has nothing to show.
    banner_.shown = banner_.loaded;
    RecordBanner();
    ScreenChanged(Screen::Banner);
}

void LocalAdvertMediation::HideBanner() {
    journal_.Record(Sink, "HideBanner");
    // The banner stays loaded, so DisplayBanner can bring it back without another load.
    banner_.shown = false;
    RecordBanner();
    ScreenChanged(Screen::Banner);
}

void LocalAdvertMediation::OnApplicationPause(bool paused) {
    journal_.Record(Sink, "OnApplicationPause", {paused ? "true" : "false"});
}

std::optional<std::string> LocalAdvertMediation::ShowingPlacement() const {
    if (!video_) {
        return std::nullopt;
    }
    return video_->placement;
}

bool LocalAdvertMediation::FinishWithReward() {
    if (!video_) {
        return false;
    }
    SendOpenedOnce();
    const std::string placement = video_->placement;
    if (rewardOrder_ == RewardOrder::RewardedThenClosed) {
        PostRewarded(placement);
        PostClosed();
    } else {
        PostClosed();
        PostRewarded(placement);
    }
    // Marked as rewarded, which lets SendDuplicateReward act on this video and makes
    // SendLateReward refuse it.
    lastVideo_ = FinishedShow{placement, true};
    video_.reset();
    ScreenChanged(Screen::RewardedVideo);
    return true;
}

bool LocalAdvertMediation::CloseWithoutReward() {
    if (!video_) {
        return false;
    }
    SendOpenedOnce();
    PostClosed();
    // Must precede the reset, since it reads the placement from video_. The false flag is what
    // SendLateReward looks for.
    lastVideo_ = FinishedShow{video_->placement, false};
    video_.reset();
    ScreenChanged(Screen::RewardedVideo);
    return true;
}

bool LocalAdvertMediation::FailToShow() {
    // Once the opened notice has been posted, for instance by Click, the video counts as started
    // and can no longer fail.
    if (!video_ || video_->openedSent) {
        return false;
    }
    journal_.Record(Sink, "ShowFailed", {video_->placement});
    video_.reset();
    // The earlier video is forgotten too, so no duplicate or late reward can be sent until another
    // video ends.
    lastVideo_.reset();
    ScreenChanged(Screen::RewardedVideo);
    return true;
}

bool LocalAdvertMediation::Click() {
    if (!video_) {
        return false;
    }
    // The first tap also posts the opened notice if it is still due; the video stays on screen,
    // and later taps post further clicks.
    SendOpenedOnce();
    dispatcher_.Post([this] { notices_.rewardedVideoClicked.Raise(); });
    return true;
}

bool LocalAdvertMediation::SendDuplicateReward() {
    if (!lastVideo_ || !lastVideo_->rewarded) {
        return false;
    }
    PostRewarded(lastVideo_->placement);
    return true;
}

bool LocalAdvertMediation::SendLateReward() {
    if (!lastVideo_ || lastVideo_->rewarded) {
        return false;
    }
    PostRewarded(lastVideo_->placement);
    // A second late reward is now refused, and SendDuplicateReward applies instead.
    lastVideo_->rewarded = true;
    return true;
}

bool LocalAdvertMediation::ReportInterstitialShown() {
    if (!interstitial_ || interstitial_->shownSent) {
        return false;
    }
    interstitial_->shownSent = true;
    dispatcher_.Post([this] { notices_.interstitialShown.Raise(); });
    return true;
}

bool LocalAdvertMediation::CloseInterstitial() {
    if (!interstitial_) {
        return false;
    }
    // A false answer is ignored here, as it means the shown notice went out earlier. The call
    // needs interstitial_, so it comes before the reset.
    ReportInterstitialShown();
    interstitial_.reset();
    dispatcher_.Post([this] { notices_.interstitialClosed.Raise(); });
    ScreenChanged(Screen::Interstitial);
    return true;
}

// Callers must have checked video_, which is dereferenced here without a test.
void LocalAdvertMediation::SendOpenedOnce() {
    if (video_->openedSent) {
        return;
    }
    video_->openedSent = true;
    dispatcher_.Post([this] { notices_.rewardedVideoOpened.Raise(); });
}

void LocalAdvertMediation::PostRewarded(const std::string& placement) {
    // The placement is copied into the callback, since the show it came from may be gone when the
    // callback runs.
    dispatcher_.Post([this, placement] { notices_.rewardedVideoRewarded.Raise(placement); });
}

void LocalAdvertMediation::PostClosed() {
    dispatcher_.Post([this] { notices_.rewardedVideoClosed.Raise(); });
}

// Journals the full state after each banner call, changed or not: DisplayBanner before any load
// gives "not loaded", "hidden", "smart", "top".
void LocalAdvertMediation::RecordBanner() {
    journal_.Record(Sink, "BannerState",
                    {banner_.loaded ? "loaded" : "not loaded", banner_.shown ? "shown" : "hidden",
                     SizeName(banner_.size), PositionName(banner_.position)});
}

void LocalAdvertMediation::ScreenChanged(Screen screen) const {
    // Calling an empty std::function would throw, so an unset observer is skipped.
    if (screenObserver_) {
        Guarded("advert screen observer", [&] { screenObserver_(screen); });
    }
}

} // namespace engine::device
