#pragma once

#include <functional>
#include <string>

namespace zereziv {

// The merge game's advert back end.
class IAds {
public:
    virtual ~IAds() = default;

    virtual void InitAds() = 0;
    // Shows a rewarded video under the placement; false, showing nothing, when none is ready. Only the
    // latest request can be rewarded, and its callBack runs once, when the service reports the reward.
    virtual bool PlayStimulateAds(std::function<void()> callBack, const std::string& stimulateID) = 0;
    // Forgets the waiting reward callback.
    virtual void ClearEvent() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
};

} // namespace zereziv
