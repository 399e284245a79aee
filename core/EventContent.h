/*
 * Gathers fixed text in one place so that every reporter of an event spells it alike. The
 * constants are plain strings without behaviour: callers pass them whole or append an id, text or
 * panel name, and the spelling of the value, not of the constant, is what leaves the program.
 */
#pragma once

#include <string>

namespace zereziv {

// The analytics event names the features report. Remain_ names mark the first use of a feature
// (sent once), Revenue_ names each visit to a feature that can earn (sent every time); the
// PopularProduct_, RequestError_ and OpenPanel_ names are prefixes of an id, a text or a panel
// name. SaveBodyLineX and SaveBodyLineY are stored-preference key prefixes, not events; the last
// two are platform texts.
struct EventContent {
    // The struct serves only as a named scope, so no object of it can be made.
    EventContent() = delete;

    // Being inline, each string has a single definition however many sources include the header.
    // They are built during static initialisation, so another global's initialiser should not
    // count on them being ready.
    static inline const std::string PopularProduct = "PopularProduct";
    // FireBasemgr::CheckEventType uses the event name itself as the preference key for a once-only
    // event. Changing the text of such a name therefore makes an installed game treat the event as
    // new, and the text must not equal a key used for something else.
    static inline const std::string Remain_Start = "Remain_Start";
    static inline const std::string Remain_Room = "Remain_Room";
    static inline const std::string Remain_Shop_Item = "Remain_Shop_Item";
    static inline const std::string Remain_Shop_Gold = "Remain_Shop_Gold";
    static inline const std::string Remain_Rate = "Remain_Rate";
    static inline const std::string Remain_Save_Body = "Remain_Save_Body";
    static inline const std::string Remain_Save_Room = "Remain_Save_Room";
    static inline const std::string Remain_St_Body = "Remain_St_Body";
    static inline const std::string Remain_St_Head = "Remain_St_Head";
    static inline const std::string Remain_St_Room = "Remain_St_Room";
    static inline const std::string Remain_Share = "Remain_Share";
    static inline const std::string Remain_Reward = "Remain_Reward";
    static inline const std::string Remain_Buy = "Remain_Buy";
    static inline const std::string Remain_H5 = "Remain_H5";
    static inline const std::string Remain_Interstitial = "Remain_Interstitial";
    static inline const std::string Guide = "Guide";
    static inline const std::string GuideBar = "GuideBar";
    // The value already ends in an underscore, so appending "timeout" gives
    // "RequestError_timeout". The PopularProduct values have none: appending 12 to
    // PopularProduct_Room gives "PopularProduct_Room12" unless the caller adds a separator.
    static inline const std::string RequestError = "RequestError_";
    static inline const std::string Revenue_H5 = "Revenue_H5";
    static inline const std::string Revenue_Interstitial = "Revenue_Interstitial";
    // The value has a small "s" where the constant has a capital, so search for the value when
    // matching reported names.
    static inline const std::string PopularProduct_Suit = "PopularProduct_suit";
    static inline const std::string PopularProduct_Room = "PopularProduct_Room";
    static inline const std::string PopularProduct_Save_Body = "PopularProduct_Save_Body";
    static inline const std::string PopularProduct_Save_Room = "PopularProduct_Save_Room";
    // From here on several values are not copies of their constant's name, so the value cannot be
    // derived from the identifier.
    static inline const std::string UpLtvInitSuccess = "UPLTV_init_success";
    static inline const std::string UpLtvInitFail = "UPLTV_init_fail";
    static inline const std::string Interstitital_PlayFail = "Inters_play_fail";
    static inline const std::string AdsOutOfLimit = "Ads_out_of_limit";
    static inline const std::string AdsIsLoading = "Ads_is_loading";
    static inline const std::string AdsLoadSuccess = "Ads_load_success";
    static inline const std::string AdsLoadFail = "Ads_load_fail";
    static inline const std::string AdsIsOpened = "Ads_is_opened";
    static inline const std::string AdsClosed = "Ads_closed";
    static inline const std::string AdsRewardFail = "Ads_reward_fail";
    static inline const std::string AdsRequestReward = "Ads_request_reward";
    static inline const std::string AdsRequestRewardSuccess = "Ads_request_reward_success";
    static inline const std::string AdsRequestRewardFail = "Ads_request_reward_fail";
    static inline const std::string Revenue_openRoom = "Revenue_openRoom";
    static inline const std::string Revenue_openStore = "Revenue_openStore";
    static inline const std::string Revenue_Sigin = "Revenue_Sigin";
    static inline const std::string Revenue_SiginDouble = "Revenue_SiginDouble";
    static inline const std::string Revenue_openRank = "Revenue_openRank";
    static inline const std::string Revenue_openEmail = "Revenue_openEmail";
    static inline const std::string Revenue_openBBS = "Revenue_openBBS";
    static inline const std::string Revenue_offLine = "Revenue_offLine";
    static inline const std::string Revenue_openTurn = "Revenue_openTurn";
    static inline const std::string Revenue_ClickTurn = "Revenue_ClickTurn";
    static inline const std::string Revenue_ConvertGold = "Revenue_ConvertGold";
    static inline const std::string Revenue_OpenTask = "Revenue_OpenTask";
    static inline const std::string Revenue_OpenList = "Revenue_OpenList";
    // Values saved under these prefixes are found again only by the same text, so changing it
    // would leave existing ones unread.
    static inline const std::string SaveBodyLineX = "SaveBodyLineX";
    static inline const std::string SaveBodyLineY = "SaveBodyLineY";
    // The panel name follows directly, so a panel called "Shop" gives "OpenPanel_Shop".
    static inline const std::string OpenPanel = "OpenPanel_";
    // Both platform texts are lower case, which matters wherever they are compared exactly.
    static inline const std::string Androidstring = "android";
    static inline const std::string IOSstring = "ios";
};

} // namespace zereziv
