#pragma once

#include "bridges/IAds.h"

#include <functional>
#include <string>

namespace engine::device {
class AdvertMediation;
}

namespace zereziv {

// The merge game's advert back end over the advert mediation service.
class ADS_Ironsources final : public IAds {
public:
    // The service that the app binds for the whole run; none in a game without one.
    static void BindMediation(engine::device::AdvertMediation* mediation);

    // Only keeps the four texts.
    ADS_Ironsources(std::string appKey, std::string InstanceID, std::string InterstitialID,
                    std::string BannerID);
    ~ADS_Ironsources() override;
    ADS_Ironsources(const ADS_Ironsources&) = delete;
    ADS_Ironsources& operator=(const ADS_Ironsources&) = delete;

    // Starts the service with the application key for rewarded videos, interstitials, the offerwall and
    // the banner.
    void InitAds() override;
    bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) override;
    void ClearEvent() override;
    // The back end has no such views.
    void JumpToPrivacyPolicyView() override {}
    void JumpToUserAgreementView() override {}

    const std::string& appKey() const { return appKey_; }
    const std::string& InstanceID() const { return instanceID_; }
    const std::string& InterstitialID() const { return interstitialID_; }
    const std::string& BannerID() const { return bannerID_; }
    // A reward handler is waiting.
    bool HasStimulateAction() const { return stimulateWaiting_; }

private:
    void Rewarded(const std::string& stimulateID, const std::function<void()>& callBack);

    std::string appKey_;
    std::string instanceID_;
    std::string interstitialID_;
    std::string bannerID_;
    bool stimulateWaiting_ = false;
};

} // namespace zereziv
