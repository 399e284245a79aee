/*
 * Shows rewarded videos through a mediation service that the whole process shares, and turns the
 * service's reward notice into a call of the requester's callback. BindMediation has to come
 * before InitAds, which only logs an error when no service is bound. PlayStimulateAds subscribes a
 * handler under a key made of this object and a fixed name; a later request, the reward itself or
 * the destructor takes it off again through ClearEvent.
 */
#include "bridges/ADS_Ironsources.h"

#include "bridges/AdsController.h"
#include "device/AdvertMediation.h"
#include "device/HandlerKey.h"
#include "engine/core/Debug.h"

#include <utility>

namespace zereziv {
namespace {

engine::device::AdvertMediation* mediation_ = nullptr;

} // namespace

void ADS_Ironsources::BindMediation(engine::device::AdvertMediation* mediation) {
    mediation_ = mediation;
}

ADS_Ironsources::ADS_Ironsources(std::string appKey, std::string InstanceID, std::string InterstitialID,
                                 std::string BannerID)
    : appKey_(std::move(appKey)), instanceID_(std::move(InstanceID)),
      interstitialID_(std::move(InterstitialID)), bannerID_(std::move(BannerID)) {}

ADS_Ironsources::~ADS_Ironsources() {
    // The subscribed handler captures this, so it must not outlive the object.
    ClearEvent();
}

void ADS_Ironsources::InitAds() {
    if (mediation_ == nullptr) {
        engine::Debug::LogError("ADS_Ironsources: no advert mediation service; no adverts");
        return;
    }
    using engine::device::AdUnit;
    mediation_->Init(appKey_,
                     {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Offerwall, AdUnit::Banner});
}

bool ADS_Ironsources::PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) {
    // Runs before the availability check, so even a request that returns false drops the one
    // before it.
    ClearEvent();
    if (mediation_ == nullptr || !mediation_->IsRewardedVideoAvailable()) {
        return false;
    }
    mediation_->Notices().rewardedVideoRewarded.Subscribe(
        engine::device::HandlerKey{this, "tempStimulateAction"},
        [this, stimulateID, callBack = std::move(callBack)](const std::string&) {
            Rewarded(stimulateID, callBack);
        });
    // Set before the video is shown, because ClearEvent unsubscribes only while this is true and
    // the reward could arrive during the call below.
    stimulateWaiting_ = true;
    mediation_->ShowRewardedVideo(stimulateID);
    if (!instanceID_.empty()) {
        mediation_->LoadDemandOnlyRewardedVideo(instanceID_);
    }
    return true;
}

void ADS_Ironsources::ClearEvent() {
    if (stimulateWaiting_ && mediation_ != nullptr) {
        mediation_->Notices().rewardedVideoRewarded.Unsubscribe(
            engine::device::HandlerKey{this, "tempStimulateAction"});
    }
    stimulateWaiting_ = false;
}

void ADS_Ironsources::Rewarded(const std::string& stimulateID, const std::function<void()>& callBack) {
    // One reward per request: a repeated notice of the same video pays nothing more.
    const auto pay = callBack;
    ClearEvent();
    AdsController::Instance()->PlaySucceed(stimulateID);
    // The callback runs after the clearing, so a new video it asks for keeps its own subscription.
    if (pay) {
        pay();
    }
}

} // namespace zereziv
