#pragma once

#include "core/CurrentVideoFrom.h"
#include "core/EventType.h"
#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::device {
class AdvertMediation;
class EventAnalytics;
} // namespace engine::device

namespace zereziv {

namespace cafe {
class Notifier;
}

// The dress-up game's advert manager, on the shared object "Common(Clone)": plays rewarded videos for
// the features under the server's daily cap and pays each finished one to the feature that asked (a
// server request, a cafe command or the caller's callback). It also keeps the interstitial cool-down.
class Upltvmgr : public engine::MonoBehaviour {
public:
    static constexpr const char* CapToast = "Advertising cap, let's see tomorrow (＝^ω^＝)";
    static constexpr int NotReadyText = 20005;
    // Rewarded videos the server still allows today; never written: no cap.
    static constexpr const char* NewDayKey = "NewDay";
    static constexpr float SettleSeconds = 1.0f;
    // The Android side's argument for a video that did not pay.
    static constexpr const char* NoRewardArgument = "-1";

    static inline engine::Ref<Upltvmgr> _instance;

    static void Declare(engine::ComponentType<Upltvmgr>& type);

    // The phone's advert mediation and event analytics that every advert manager uses. Without them no
    // video is ever ready.
    static void BindDevice(engine::device::AdvertMediation& mediation,
                           engine::device::EventAnalytics& analytics);
    static void UnbindDevice();

    // A rewarded video was asked for and its outcome is not settled.
    bool videoResponse = false;
    // An interstitial may be shown: the cool-down has passed.
    bool canPlayChaP = false;
    std::string chapingID = "DefaultInterstitial";
    // The callback of the source BodySingle, kept until a caller passes another.
    std::function<void()> singleAdsBack;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;

    // Asks for a rewarded video for the source; singleBack may be empty.
    void PlayJiLi(CurrentVideoFrom currentVideoFrom, std::function<void()> singleBack);
    // The Android side's report of a finished video, as a device message; "-1" means no reward.
    void KWZJiLiSuccess(const std::string& arg);
    // The two reward routines: the Android side's and the mediation's rewarded notice.
    void KWZADSCallback();
    void actionForRewardLoadSuccess(const std::string& placement);
    // Drops the mediation's callbacks and destroys the shared object, before the merge game starts.
    void DestroyADS();

    // Interstitials and the banner.
    void ChaPing();
    void PlayBanner();
    void HideBanner();

    // Replies to the reward requests.
    void SignHandler(const std::string& msg);
    void WatchAdHandler(const std::string& msg);
    void UnlockGirdHandler(const std::string& msg);
    void WishHandler(const std::string& msg);
    void DrawWheelsHandler(const std::string& msg);
    void ListRewardHandler(const std::string& msg);
    void GetIncomeHandler(const std::string& msg);
    void DiamondExchangeCatCoinHandler(const std::string& msg);
    void ReportHandler(const std::string& msg);
    // A request failed in transport.
    void AdsRequestRewardErrorHandler(EventType type, const std::string& error);

    // Run by name after a delay.
    void WaitVideoResponse();
    void CPCtr();

    // The mediation's notices of the rewarded video.
    void VideoOpen();
    void ClickRewardAds();
    void VideoClose();

private:
    // The steps both reward routines share: pay the source once, settle the pending flag, report.
    bool RouteReward();
    void Reward(CurrentVideoFrom source);
    template <class Record> void SendReward(EventType type, const Record& body);
    // The cafe's model sends the request whose reply is `reply`.
    void PostToCafe(const cafe::Notifier& notifier, EventType reply);
    // True once for the reply that settles the reward request this manager sent; other replies of the
    // same event (a plain sign-in, wheel or slot request of a panel) are not its business, and a reply
    // asking for a new token settles nothing, as the request goes again after the relogin.
    bool SettlesOwnReward(EventType type, const std::string& msg);
    // The guarded handlers: the manager's own reward reply settles the pending flag and is reported.
    void GuardedRewardReply(EventType type, const std::string& msg, const std::string& properties);
    void RestartCoolDown();
    void RewardSuccess(const std::string& properties);
    void SubscribeNotices();
    void UnsubscribeNotices();
    static std::string SourceName();

    static inline engine::device::AdvertMediation* mediation_ = nullptr;
    static inline engine::device::EventAnalytics* analytics_ = nullptr;

    // The video that passed the cap has not paid yet: the first reward notice pays it, a later one is
    // ignored.
    bool rewardDue_ = false;
    std::optional<EventType> rewardRequest_;
    bool noticesSubscribed_ = false;
    Listeners listeners_;
};

} // namespace zereziv
