/*
 * Takes a rewarded video from request to payout. PlayJiLi refuses a request while another is
 * pending or the stored daily count is used up; otherwise it notes the source in DataManager, arms
 * rewardDue_ and shows the video. A reward notice, from the mediation or the Android side, passes
 * through RouteReward, which pays the source once through Reward. Rewards that need a server reply
 * leave the awaited event in rewardRequest_, and the reply handlers added in Awake act only when
 * it matches. The device services must be bound before Awake, which starts the mediation and
 * subscribes to its notices.
 */
#include "bridges/Upltvmgr.h"

#include "engine/scene/ComponentRegistry.h"

#include "bridges/AdvertSettings.h"
#include "cafe/Controller.h"
#include "cafe/Notifier.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventContent.h"
#include "core/FireBaseEventType.h"
#include "core/FireBasemgr.h"
#include "core/KorvuSdk.h"
#include "core/LanguageText.h"
#include "core/PanelController.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "device/AdvertMediation.h"
#include "device/EventAnalytics.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "net/HttpManager.h"
#include "net/ReplyCheck.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgRewards.h"
#include "net/messages/SendMsgShop.h"

#include <fmt/format.h>

#include <utility>

namespace zereziv {
namespace {

// The mediation's notices this manager answers, by the member that answers each.
constexpr const char* kOpened = "VideoOpen";
constexpr const char* kClicked = "ClickRewardAds";
constexpr const char* kClosed = "VideoClose";
constexpr const char* kRewarded = "actionForRewardLoadSuccess";
constexpr const char* kInterstitialShown = "ClickInter";

// A publisher event, also named to the general analytics: with properties as "name_properties".
void PublisherEvent(const std::string& name, const std::optional<std::string>& properties = std::nullopt) {
    // An empty string still counts as properties and gives "name_"; only nullopt sends the bare
    // name.
    if (properties) {
        KorvuSdk::onEvent(name, *properties);
        FireBasemgr::Instance()->FirebaseEvnet(fmt::format("{0}_{1}", name, *properties));
    } else {
        KorvuSdk::onEvent(name, std::nullopt);
        FireBasemgr::Instance()->FirebaseEvnet(name);
    }
}

void Toast(const std::string& text) {
    if (SmallTools::_instance) {
        SmallTools::_instance->ShowToast(text, 0);
    } else {
        engine::Debug::LogWarning("Upltvmgr: no toast to show \"" + text + "\"");
    }
}

void ShowMsg(const std::string& text) {
    if (HttpManager::instance) {
        HttpManager::instance->ShowMsg(text);
    }
}

} // namespace

// WaitVideoResponse and CPCtr are started by Invoke under exactly these strings, and CancelInvoke
// uses them too, so a rename must change the registration and the calls together.
void Upltvmgr::Declare(engine::ComponentType<Upltvmgr>& type) {
    type.Method("KWZJiLiSuccess", &Upltvmgr::KWZJiLiSuccess)
        .Method("WaitVideoResponse", &Upltvmgr::WaitVideoResponse)
        .Method("CPCtr", &Upltvmgr::CPCtr);
}

// Only the addresses are kept, in static members shared by all instances, so both objects must
// live until UnbindDevice.
void Upltvmgr::BindDevice(engine::device::AdvertMediation& mediation,
                          engine::device::EventAnalytics& analytics) {
    mediation_ = &mediation;
    analytics_ = &analytics;
}

// UnsubscribeNotices needs the mediation pointer, so a manager whose notices should be removed has
// to be destroyed before this runs.
void Upltvmgr::UnbindDevice() {
    mediation_ = nullptr;
    analytics_ = nullptr;
}

void Upltvmgr::Awake() {
    _instance = this;
    // The reply listeners go in ahead of the mediation check, so they work on a device without
    // adverts too. This one stands apart from the table because its handler also takes the event
    // type.
    listeners_.Add(EventType::AdsRewardError,
                   CallBack<EventType, std::string>(this, &Upltvmgr::AdsRequestRewardErrorHandler));
    static constexpr struct {
        EventType type;
        void (Upltvmgr::*handler)(const std::string&);
    } replies[] = {
        {EventType::Sign, &Upltvmgr::SignHandler},
        {EventType::WatchAd, &Upltvmgr::WatchAdHandler},
        {EventType::UnlockGird, &Upltvmgr::UnlockGirdHandler},
        {EventType::Wish, &Upltvmgr::WishHandler},
        {EventType::DrawWheels, &Upltvmgr::DrawWheelsHandler},
        {EventType::ListReward, &Upltvmgr::ListRewardHandler},
        {EventType::GetIncome, &Upltvmgr::GetIncomeHandler},
        {EventType::DiamondExchangeCatCoin, &Upltvmgr::DiamondExchangeCatCoinHandler},
        {EventType::Report, &Upltvmgr::ReportHandler},
    };
    for (const auto& reply : replies) {
        listeners_.Add(reply.type, CallBack<std::string>(this, reply.handler));
    }
    // canPlayChaP starts false, so the first interstitial also has to wait out a full cool-down.
    Invoke("CPCtr", ConstNumber::playChaTime);
    if (mediation_ == nullptr) {
        engine::Debug::Log("Upltvmgr: no advert mediation on this device; no video will be ready");
        return;
    }
    mediation_->Init(AdvertSettings::Read().applicationKey,
                     {engine::device::AdUnit::RewardedVideo, engine::device::AdUnit::Interstitial,
                      engine::device::AdUnit::Offerwall, engine::device::AdUnit::Banner});
    SubscribeNotices();
}

void Upltvmgr::OnDestroy() {
    UnsubscribeNotices();
    // A newer manager may have put itself in _instance during its own Awake; it must not be
    // cleared by the older one's end.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void Upltvmgr::OnApplicationPause(bool pause) {
    if (mediation_ != nullptr) {
        mediation_->OnApplicationPause(pause);
    }
}

// Needs a bound mediation, as the pointer is used without a test; Awake returns earlier when there
// is none. Each subscription is keyed by this object and a name, and UnsubscribeNotices must use
// the same pairs.
void Upltvmgr::SubscribeNotices() {
    auto& notices = mediation_->Notices();
    // The callbacks hold a Ref and test it, so a notice that comes when the manager is gone does
    // nothing.
    const engine::Ref<Upltvmgr> self(this);
    notices.rewardedVideoOpened.Subscribe({this, kOpened}, [self] {
        if (self) {
            self->VideoOpen();
        }
    });
    notices.rewardedVideoClicked.Subscribe({this, kClicked}, [self] {
        if (self) {
            self->ClickRewardAds();
        }
    });
    notices.rewardedVideoClosed.Subscribe({this, kClosed}, [self] {
        if (self) {
            self->VideoClose();
        }
    });
    notices.rewardedVideoRewarded.Subscribe({this, kRewarded}, [self](const std::string& placement) {
        if (self) {
            self->actionForRewardLoadSuccess(placement);
        }
    });
    notices.interstitialShown.Subscribe({this, kInterstitialShown}, [] {
        NotBuiltYet(Unbuilt::InAppPurchases, "reporting an interstitial click to the attribution");
    });
    noticesSubscribed_ = true;
}

// DestroyADS calls this ahead of the destruction and OnDestroy calls it again; the flag turns the
// second call into a no-op.
void Upltvmgr::UnsubscribeNotices() {
    if (!noticesSubscribed_ || mediation_ == nullptr) {
        return;
    }
    auto& notices = mediation_->Notices();
    notices.rewardedVideoOpened.Unsubscribe({this, kOpened});
    notices.rewardedVideoClicked.Unsubscribe({this, kClicked});
    notices.rewardedVideoClosed.Unsubscribe({this, kClosed});
    notices.rewardedVideoRewarded.Unsubscribe({this, kRewarded});
    notices.interstitialShown.Unsubscribe({this, kInterstitialShown});
    noticesSubscribed_ = false;
}

// Reads the source at the moment of the call; it isn't stored with the request, so a reply is
// reported under whatever source is current when it arrives.
std::string Upltvmgr::SourceName() {
    return engine::EnumToString(DataManager::Instance()->currentVideoFrom);
}

void Upltvmgr::PlayJiLi(CurrentVideoFrom currentVideoFrom, std::function<void()> singleBack) {
    if (videoResponse) {
        Toast(LanguageString(NotReadyText));
        return;
    }
    // Set before the cap check, so that repeated taps during the settling second get the not-ready
    // toast instead of running the checks again.
    videoResponse = true;
    // A missing key means no cap. Once WatchAdHandler has stored a count of 0, the next request
    // stops here, with the previous source and rewardDue_ unchanged.
    if (engine::PlayerPrefs::HasKey(NewDayKey) && engine::PlayerPrefs::GetInt(NewDayKey) <= 0) {
        Invoke("WaitVideoResponse", SettleSeconds);
        Toast(CapToast);
        PublisherEvent(EventContent::AdsOutOfLimit);
        return;
    }
    // The source and rewardDue_ have to be in place before the video is shown, because RouteReward
    // reads both when the reward notice comes.
    DataManager::Instance()->currentVideoFrom = currentVideoFrom;
    rewardDue_ = true;
    // An empty callback leaves the earlier one in place, so callers for other sources don't wipe
    // it.
    if (singleBack) {
        singleAdsBack = std::move(singleBack);
    }
    if (mediation_ != nullptr && mediation_->IsRewardedVideoAvailable()) {
        // A shown rewarded video also pushes back the next interstitial by a full cool-down.
        RestartCoolDown();
        mediation_->ShowRewardedVideo(engine::EnumToString(currentVideoFrom));
        if (currentVideoFrom == CurrentVideoFrom::active) {
            PanelController::Instance()->BackFunction();
        }
        return;
    }
    // No video was shown, so no close notice will clear videoResponse; the timer does it after one
    // second.
    Invoke("WaitVideoResponse", SettleSeconds);
    Toast(LanguageString(NotReadyText));
    PublisherEvent(EventContent::AdsIsLoading);
}

// The pending CPCtr is cancelled first, or it would end the new wait early. With a cool-down of T,
// a restart at T/2 should end at 1.5T, while the old call would still fire at T.
void Upltvmgr::RestartCoolDown() {
    canPlayChaP = false;
    CancelInvoke("CPCtr");
    Invoke("CPCtr", ConstNumber::playChaTime);
}

// Only the exact text "-1" is refused. Any other argument, even an empty one, goes on to
// RouteReward, which still checks that a reward is due.
void Upltvmgr::KWZJiLiSuccess(const std::string& arg) {
    if (arg != NoRewardArgument) {
        KWZADSCallback();
    }
}

// Restarts the cool-down when the video has finished, which the mediation's route doesn't do.
void Upltvmgr::KWZADSCallback() {
    if (RouteReward()) {
        RestartCoolDown();
        PublisherEvent(EventContent::AdsRequestReward, SourceName());
        NotBuiltYet(Unbuilt::InAppPurchases, "reporting a finished video to the attribution");
    }
}

// The placement is ignored; the source to pay comes from DataManager, as on the Android route.
// Only this route counts the video in the event analytics, and only when they are bound.
void Upltvmgr::actionForRewardLoadSuccess(const std::string&) {
    if (RouteReward()) {
        if (analytics_ != nullptr) {
            analytics_->Track("ADS_Num", "");
        }
        PublisherEvent(EventContent::AdsRequestReward, SourceName());
        NotBuiltYet(Unbuilt::InAppPurchases, "reporting a finished video to the attribution");
    }
}

// Both reward routes can report the same video. The first finds rewardDue_ true and pays; the
// second gets false, so its caller skips the reporting as well.
bool Upltvmgr::RouteReward() {
    if (!rewardDue_) {
        engine::Debug::Log("Upltvmgr: a reward notice for a video that has paid already, or was never asked "
                           "for; ignored");
        return false;
    }
    // Cleared before paying, because Reward may run a caller's callback, and a notice raised from
    // inside it must not pay again.
    rewardDue_ = false;
    Reward(DataManager::Instance()->currentVideoFrom);
    // Cleared without waiting for the server's reply, so another video can be asked for while this
    // reward is still on its way.
    videoResponse = false;
    return true;
}

// Notes the awaited reply before sending, so that it is in place however soon the reply comes.
// There is a single slot: a later reward overwrites one still waiting. Without a server link
// nothing is noted and the reward isn't sent.
template <class Record> void Upltvmgr::SendReward(EventType type, const Record& body) {
    if (!HttpManager::instance) {
        engine::Debug::LogWarning("Upltvmgr: no server link to send the video's reward");
        return;
    }
    rewardRequest_ = type;
    HttpManager::instance->Send(type, body, true, type == EventType::ListReward);
}

// The cafe gets a command, while the manager waits for the server event named by reply; the two
// are different enums and must be paired correctly by the caller. RouteReward has already cleared
// rewardDue_, so a reward dropped here can't be claimed by a second notice.
void Upltvmgr::PostToCafe(const cafe::Notifier& notifier, EventType reply) {
    if (!cafe::Controller::instance) {
        engine::Debug::Log("Upltvmgr: no cafe to pay the video of " + SourceName() +
                           "; its reward is dropped");
        return;
    }
    rewardRequest_ = reply;
    cafe::Controller::instance->ExcuteCommand(notifier);
}

void Upltvmgr::Reward(CurrentVideoFrom source) {
    const AccountData& account = DataManager::Instance()->accountData;
    switch (source) {
    case CurrentVideoFrom::coinDouble:
        SendReward(EventType::Sign, SendMsg::Sign{1});
        break;
    case CurrentVideoFrom::active:
        SendReward(EventType::WatchAd, SendMsg::WatchAd{0});
        break;
    case CurrentVideoFrom::None:
        break;
    case CurrentVideoFrom::BodySaveItem:
        // The first field tells body slots (0) from room slots (1), the second is the slot count
        // to reach: with 3 body slots unlocked the request carries 0 and 4.
        SendReward(EventType::UnlockGird, SendMsg::UnlockGrid{0, account.unLockBodyGrid + 1});
        break;
    case CurrentVideoFrom::RoomSaveItem:
        SendReward(EventType::UnlockGird, SendMsg::UnlockGrid{1, account.unLockRoomGrid + 1});
        break;
    case CurrentVideoFrom::Wish:
        SendReward(EventType::Wish, SendMsg::Wish{});
        break;
    case CurrentVideoFrom::TurnTable:
        SendReward(EventType::DrawWheels, SendMsg::DrawWheels{});
        break;
    case CurrentVideoFrom::ListReward:
        NotBuiltYet(Unbuilt::TasksAndTimedOrders, "sending a timed order's video reward");
        break;
    case CurrentVideoFrom::ConverTicket:
        // Shares the WatchAd event with the active source and differs by the 1 in the body, so
        // WatchAdHandler settles both.
        SendReward(EventType::WatchAd, SendMsg::WatchAd{1});
        NotBuiltYet(Unbuilt::InAppPurchases, "reporting a ticket video to the attribution");
        break;
    case CurrentVideoFrom::Reception:
        PostToCafe(cafe::Notifier(cafe::Command::AdsReceptionRequest), EventType::Report);
        break;
    case CurrentVideoFrom::GetIncome:
        PostToCafe(cafe::Notifier(cafe::Command::GetIncome, 1), EventType::GetIncome);
        break;
    case CurrentVideoFrom::Redeem:
        PostToCafe(cafe::Notifier(cafe::Command::ExchangeCatCoinRequest), EventType::DiamondExchangeCatCoin);
        break;
    case CurrentVideoFrom::BodySingle:
        // Paid on the spot with no request, so rewardRequest_ stays as it was. The callback is not
        // cleared and runs again for a later BodySingle video.
        if (singleAdsBack) {
            singleAdsBack();
        }
        break;
    }
}

// Destroys the whole game object, so any other component on it goes too.
void Upltvmgr::DestroyADS() {
    UnsubscribeNotices();
    engine::Debug::Log("VQClear");
    world().Destroy(gameObject());
}

void Upltvmgr::ChaPing() {
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, "showing an interstitial");
}

void Upltvmgr::PlayBanner() {
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, "showing the banner");
}

void Upltvmgr::HideBanner() {
    NotBuiltYet(Unbuilt::InterstitialsAndBanners, "hiding the banner");
}

// An empty rewardRequest_ equals no type, so a wheel reply with no reward outstanding gives false.
// A match clears the slot, which makes a duplicate reply fail the test; a relogin reply leaves it
// set for the repeated request.
bool Upltvmgr::SettlesOwnReward(EventType type, const std::string& msg) {
    if (rewardRequest_ != type || AsksForRelogin(msg)) {
        return false;
    }
    rewardRequest_.reset();
    return true;
}

void Upltvmgr::RewardSuccess(const std::string& properties) {
    PublisherEvent(EventContent::AdsRequestRewardSuccess, properties);
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::Remain_Reward, FireBaseEventType::Once);
}

// The body is not parsed beyond the relogin test: any other reply to the awaited event counts as
// settled.
void Upltvmgr::GuardedRewardReply(EventType type, const std::string& msg, const std::string& properties) {
    if (!SettlesOwnReward(type, msg)) {
        return;
    }
    videoResponse = false;
    RewardSuccess(properties);
}

void Upltvmgr::SignHandler(const std::string& msg) {
    GuardedRewardReply(EventType::Sign, msg, "Sign");
}

void Upltvmgr::WishHandler(const std::string& msg) {
    GuardedRewardReply(EventType::Wish, msg, SourceName());
}

void Upltvmgr::DrawWheelsHandler(const std::string& msg) {
    GuardedRewardReply(EventType::DrawWheels, msg, SourceName());
}

void Upltvmgr::ListRewardHandler(const std::string& msg) {
    GuardedRewardReply(EventType::ListReward, msg, SourceName());
}

void Upltvmgr::GetIncomeHandler(const std::string& msg) {
    GuardedRewardReply(EventType::GetIncome, msg, SourceName());
}

void Upltvmgr::DiamondExchangeCatCoinHandler(const std::string& msg) {
    GuardedRewardReply(EventType::DiamondExchangeCatCoin, msg, SourceName());
}

// Leaves videoResponse alone, unlike the guarded handlers; RouteReward cleared it when the cafe
// command was posted.
void Upltvmgr::ReportHandler(const std::string& msg) {
    if (SettlesOwnReward(EventType::Report, msg)) {
        RewardSuccess(SourceName());
    }
}

void Upltvmgr::UnlockGirdHandler(const std::string& msg) {
    if (!SettlesOwnReward(EventType::UnlockGird, msg)) {
        return;
    }
    // The pending flag is released before the body is read, so a refused unlock doesn't block the
    // next video. Success is reported only for a passed reply, with the slot type joined to the
    // source name: type 0 adds a "0".
    videoResponse = false;
    const auto data =
        PassedData<BackMsg::UnlockGrid>(msg, ReplyCheck{"Upltvmgr", "slot unlock", FailedReplyShows::Toast});
    if (data) {
        RewardSuccess(SourceName() + std::to_string(data->type));
    }
}

// Does the matching itself rather than through SettlesOwnReward, because a relogin reply needs an
// action here and not just a refusal.
void Upltvmgr::WatchAdHandler(const std::string& msg) {
    if (rewardRequest_ != EventType::WatchAd) {
        return;
    }
    if (AsksForRelogin(msg)) {
        // The reward goes again with the new token; its reply settles the video then.
        SmallTools::RequestStatus(SmallTools::ReloginCode);
        return;
    }
    rewardRequest_.reset();
    videoResponse = false;
    RewardSuccess("WatchAd");
    const auto data =
        PassedData<BackMsg::WatchAd>(msg, ReplyCheck{"Upltvmgr", "video reward", FailedReplyShows::Toast});
    if (!data) {
        return;
    }
    DataManager::Instance()->Coin(data->gold);
    DataManager::Instance()->Ticket(data->ticket);
    // This count is what PlayJiLi compares with zero before the next video.
    engine::PlayerPrefs::SetInt(NewDayKey, data->count);
    NotBuiltYet(Unbuilt::CurrencyStore, "showing the coins of the next video");
}

// The failure is published for any request type, but only the awaited one releases the slot and
// the pending flag.
void Upltvmgr::AdsRequestRewardErrorHandler(EventType type, const std::string& error) {
    if (rewardRequest_ == type) {
        rewardRequest_.reset();
        videoResponse = false;
    }
    PublisherEvent(EventContent::AdsRequestRewardFail, error);
}

void Upltvmgr::WaitVideoResponse() {
    videoResponse = false;
}

void Upltvmgr::CPCtr() {
    canPlayChaP = true;
}

void Upltvmgr::VideoOpen() {
    ShowMsg("Ads is opened");
}

void Upltvmgr::ClickRewardAds() {
    NotBuiltYet(Unbuilt::InAppPurchases, "reporting a video click to the attribution");
}

// rewardDue_ is left as it is, so a reward notice that comes after the close still pays.
void Upltvmgr::VideoClose() {
    ShowMsg("Ads closed");
    videoResponse = false;
    PublisherEvent(EventContent::AdsClosed, SourceName());
}

} // namespace zereziv
